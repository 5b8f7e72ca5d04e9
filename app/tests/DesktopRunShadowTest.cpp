/*
 * Checks shadows by comparing rendered frames: a reference shot with the switch off, one with it
 * on, and one with it off again. ShadowPixels works out from the scene's light where the shadow
 * should fall, and DarkestDrop measures how far those pixels darkened. The pixel list is made
 * once, from the reference shot, and reused for the later ones, so the view and the player must
 * stay put between them.
 */
#include "app/tests/DesktopRunFixture.h"

#include "combat/player/PlayerCharacter.h"
#include "combat/run/PlayerMgr.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>
#include <vector>

namespace game {
namespace {

using platform::UiTestDriver;
using platform::Vector2;
using platform::Vector3;

// The options' shadow switch, pressed in the lobby and in a run, puts the player's shadow on the
// ground in the window, and takes it off again.
class DesktopRunShadowTest : public DesktopRunFixture {
protected:
    // The quality level is set through a static call and can outlast a test that stops with
    // shadows on, so it is put back here for whatever runs next.
    void TearDown() override {
        platform::QualitySettings::SetQualityLevel(platform::QualitySettings::kNoShadowPreset);
        DesktopRunFixture::TearDown();
    }

    // Ground pixels where the scene's light puts the shadow of points up the player's body.
    std::vector<Vector2> ShadowPixels(const ScreenProbe& probe) const {
        // With no player the list comes back empty. The tests assert that it is not, since
        // DarkestDrop over no pixels is 0 and the check that the shadow is gone would then pass
        // without looking at anything.
        const PlayerCharacter* player = PlayerMgr::_instance ? PlayerMgr::_instance->playerCharacter.Get() : nullptr;
        std::vector<Vector2> pixels;
        if (player == nullptr) {
            return pixels;
        }
        const Vector3 feet = player->GetTransform().Position();
        const Vector3 light = frontEnd->Renderer().LastDrawList().LightDirection();
        for (const float height : {0.5f, 0.8f, 1.1f, 1.4f}) {
            // Follows the light from a point above the feet down to the height of the feet. With
            // light (0.5, -1, 0) and height 0.5 the factor is 0.5, so the point lands 0.25 to the
            // side at ground level. The light must point downwards, with a negative y.
            const Vector3 onGround = feet + Vector3(0, height, 0) + light * (height / -light.y);
            if (const std::optional<Vector2> pixel = probe.Project(onGround)) {
                pixels.push_back(*pixel);
            }
        }
        return pixels;
    }
    static float Brightness(const ScreenProbe& probe, const Vector2& pixel) {
        const platform::Color c =
            probe.Picture().PixelFromBottom(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        // The weights add up to 1, so the result stays in the range of the channels and the
        // thresholds in the tests can be read on that scale.
        return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    }
    // How much darker the darkest of the pixels got from one frame to the next.
    static float DarkestDrop(const ScreenProbe& before, const ScreenProbe& after, const std::vector<Vector2>& pixels) {
        // Starting at zero makes brightened pixels count as no drop. Pixels going from 0.50 to
        // 0.35 and from 0.40 to 0.42 give 0.15, so one point inside the shadow is enough.
        float drop = 0.0f;
        for (const Vector2& pixel : pixels) {
            drop = std::max(drop, Brightness(before, pixel) - Brightness(after, pixel));
        }
        return drop;
    }
    // Presses a switch and lets the picture show it.
    void Press(const char* path) {
        ASSERT_TRUE(UiTestDriver::PressButton(path)) << path;
        engine->RunFrames(3);
    }
};

TEST_F(DesktopRunShadowTest, TheLobbysShadowSwitchPutsThePreviewsShadowOnTheGround) {
    OpenLobby();
    engine->RunFrames(3);
    ScreenProbe off = Shot();
    const std::vector<Vector2> pixels = ShadowPixels(off);
    ASSERT_FALSE(pixels.empty());

    Press("UI Root/Lobby/MainUI/MainHide/btOption");
    Press("UI Root/Option/Frame/Shadow/Switch");
    // The panel is closed before the shot so that it cannot cover the sampled ground and the view
    // matches the reference.
    Press("UI Root/Option/Frame/btClose");
    ScreenProbe on = Shot();
    on.Save("shadow-lobby-on.png");

    EXPECT_GT(DarkestDrop(off, on, pixels), 0.1f) << "the preview's shadow darkens the ground";

    Press("UI Root/Lobby/MainUI/MainHide/btOption");
    Press("UI Root/Option/Frame/Shadow/Switch");
    Press("UI Root/Option/Frame/btClose");
    EXPECT_LT(DarkestDrop(off, Shot(), pixels), 0.03f) << "and is gone with the switch off";
}

TEST_F(DesktopRunShadowTest, ThePausePanelsShadowSwitchPutsThePlayersShadowOnTheGround) {
    StartRun();
    engine->RunFor(1.0);
    ScreenProbe off = Shot();
    const std::vector<Vector2> pixels = ShadowPixels(off);
    ASSERT_FALSE(pixels.empty());

    Press("UI Root/HUD/PauseButton");
    Press("UI Ingame/IngameOption/Frame/btShadow");
    // Continuing closes the panel, so the shot shows the run again, as the reference does.
    Press("UI Ingame/IngameOption/Frame/btContinue");
    ScreenProbe on = Shot();
    on.Save("shadow-run-on.png");
    EXPECT_GT(DarkestDrop(off, on, pixels), 0.1f) << "the player's shadow darkens the ground";

    Press("UI Root/HUD/PauseButton");
    Press("UI Ingame/IngameOption/Frame/btShadow");
    Press("UI Ingame/IngameOption/Frame/btContinue");
    // The two limits leave a gap: a drop of 0.05 is too weak for a shadow and too strong for none,
    // so it would fail either check.
    EXPECT_LT(DarkestDrop(off, Shot(), pixels), 0.03f) << "and is gone with the switch off";
}

}  // namespace
}  // namespace game
