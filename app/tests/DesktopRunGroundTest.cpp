#include "app/tests/DesktopRunFixture.h"

#include "platform/core/Screen.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using DesktopRunGroundTest = DesktopRunFixture;

// The luminance spread of a band of the floor the HUD leaves clear, away from the player.
float FloorSpread(const ScreenProbe& probe) {
    std::vector<float> samples;
    const int width = platform::Screen::Width();
    const int height = platform::Screen::Height();
    for (int y = height / 5; y < height * 2 / 5; y += 3) {
        for (int x = width / 4; x < width * 3 / 4; x += 3) {
            const platform::Color pixel = probe.Picture().PixelFromBottom(x, y);
            samples.push_back(0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b);
        }
    }
    float mean = 0.0f;
    for (const float value : samples) {
        mean += value;
    }
    mean /= static_cast<float>(samples.size());
    float spread = 0.0f;
    for (const float value : samples) {
        spread += (value - mean) * (value - mean);
    }
    return std::sqrt(spread / static_cast<float>(samples.size()));
}

TEST_F(DesktopRunGroundTest, BothStagesFloorsShowAPatternToSeeMovementBy) {
    struct Case {
        BuildIndex      lobby;
        BuildIndex      stage;
        const char*     name;
    };
    const Case cases[] = {
        {BuildIndex::Lobby, BuildIndex::Ingame, "farm"},
        {BuildIndex::LobbyXmas, BuildIndex::IngameFromXmas, "snow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->LoadSceneImmediate(static_cast<int>(c.lobby));
        ASSERT_TRUE(engine->RunUntil([] { return LobbyOpen() || SignInAsked(); }, kPatience));
        if (SignInAsked()) {
            ASSERT_TRUE(platform::UiTestDriver::PressButton(kSignInButton));
        }
        ASSERT_TRUE(engine->RunUntil(LobbyOpen, kPatience));
        if (const LobbyPopup* box = LobbyPopup::_instance.Get(); box != nullptr && box->isShow) {
            platform::UiTestDriver::PressButton(kDeclineContinue);
        }
        ASSERT_TRUE(platform::UiTestDriver::PressButton(kStartButton));
        const int stage = static_cast<int>(c.stage);
        ASSERT_TRUE(engine->RunUntil([this, stage] { return engine->ActiveScene().BuildIndex() == stage; }, kPatience));
        engine->RunFor(1.5);   // the opening fade has cleared; the first wave is still on its way
        ScreenProbe probe = Shot();
        probe.Save(std::string("ground-") + c.name + ".png");
        // A flat floor under one light is one colour; a patterned one varies by several steps.
        EXPECT_GT(FloorSpread(probe), 0.02f);
    }
}

}  // namespace
}  // namespace game
