/*
 * Lays out a small known scene and checks what a probe counts on pictures of it. SetUp makes a
 * camera, a sun, a grey ground, a red crate and one UI bar, then runs two frames; each test takes
 * its own pictures through Shot(). The first test compares the square where the crate stands with
 * a bare one, and the second reads the bar's rectangle before and after it is hidden.
 */
#include "app/tests/DesktopRunFixture.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"

#include <optional>
#include <vector>

namespace game {
namespace {

// The probe on a scene it knows: what it finds where something is drawn, it must not find where
// nothing is.
class ScreenProbeTest : public DesktopRunFixture {
protected:
    void SetUp() override {
        DesktopRunFixture::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to stop by itself
        // before it touches the engine.
        if (IsSkipped()) {
            return;
        }
        platform::Scene& scene = engine->ActiveScene();
        platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
        cameraObject.SetTag("MainCamera");
        cameraObject.AddComponent<platform::Camera>();
        cameraObject.GetTransform().SetPosition(platform::Vector3(0.0f, 12.0f, -8.0f));
        cameraObject.GetTransform().LookAt(platform::Vector3(0.0f, 0.0f, 2.0f));
        platform::GameObject& sun = scene.CreateObject("Sun");
        sun.AddComponent<platform::Light>(platform::LightType::Directional);
        sun.GetTransform().SetEulerAngles(platform::Vector3(50.0f, -30.0f, 0.0f));
        stage = &scene.CreateObject("Stage");
        platform::GameObject& ground = scene.CreateObject("Ground", &stage->GetTransform());
        ground.AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Plane).GetMaterial().SetColor(platform::Color(0.5f, 0.5f, 0.45f));
        crate = &scene.CreateObject("Crate");
        crate->GetTransform().SetPosition(platform::Vector3(3.0f, 0.0f, 3.0f));
        platform::GameObject& body = scene.CreateObject("Body", &crate->GetTransform());
        // Half of the 1.8 height below, so a cube centred on its own origin reaches from y 0 to
        // 1.8 and the crate's position is the point where it stands.
        body.GetTransform().SetLocalPosition(platform::Vector3(0.0f, kMiddle, 0.0f));
        body.GetTransform().SetLocalScale(platform::Vector3(1.5f, 1.8f, 1.5f));
        body.AddComponent<platform::MeshRenderer>(platform::PrimitiveType::Cube).GetMaterial().SetColor(platform::Color(0.85f, 0.2f, 0.2f));

        platform::GameObject& root = scene.CreateObject("UI Root");
        root.AddComponent<platform::UIRoot>();
        scene.CreateObject("Camera", &root.GetTransform()).AddComponent<platform::UICamera>();
        platform::GameObject& barObject = scene.CreateObject("Bar", &root.GetTransform());
        barObject.GetTransform().SetLocalPosition(platform::Vector3(-400.0f, 300.0f, 0.0f));
        bar = &barObject.AddComponent<platform::Sprite>();
        bar->spriteName = "UI_HP_BAR";
        bar->SetDimensions(360, 40);
        bar->color = platform::Color(0.9f, 0.2f, 0.2f);
        engine->RunFrames(2);
    }
    // Counts in a square of about one metre round the middle of something standing at `feet`. The
    // half side is cut to whole pixels: at 61 pixels a metre it is 30. A point off the picture
    // records a failure as well as giving 0, so a check that expects 0 cannot pass because of it.
    int CountAt(ScreenProbe& probe, const platform::Vector3& feet, const std::vector<platform::Color>& colours,
                const std::vector<platform::Color>& notColours) const {
        const platform::Vector3 middle = feet + platform::Vector3(0.0f, kMiddle, 0.0f);
        const std::optional<platform::Vector2> point = probe.Project(middle);
        EXPECT_TRUE(point);
        return point ? probe.CountLit(*point, static_cast<int>(probe.PixelsPerMetre(middle) * 0.5f), colours, notColours) : 0;
    }

    // SetUp and CountAt share this height; if they differed, the square would no longer be centred
    // on the crate.
    static constexpr float kMiddle = 0.9f;
    // The scene owns these objects. The pointers stay null when the test is skipped.
    platform::GameObject* stage = nullptr;
    platform::GameObject* crate = nullptr;
    platform::Sprite*   bar = nullptr;
};

TEST_F(ScreenProbeTest, FindsAnObjectsColoursWhereItIsDrawnAndNowhereElse) {
    ScreenProbe probe = Shot();
    probe.Save("screen-probe.png");
    const std::vector<platform::Color> arena = probe.MeshColours(*stage);
    const std::vector<platform::Color> colours = probe.MeshColours(*crate);
    // Fatal, because front() is called on this list further down.
    ASSERT_EQ(colours.size(), 1u) << "the crate's red";
    EXPECT_GT(CountAt(probe, crate->GetTransform().Position(), colours, arena), 100);
    EXPECT_EQ(CountAt(probe, platform::Vector3(-3.0f, 0.0f, 3.0f), colours, arena), 0) << "the bare ground beside it";
    const std::vector<platform::Color> groundAndCrate{arena.front(), colours.front()};
    // The ground's colour is both asked for and excluded here, and the exclusion wins.
    EXPECT_EQ(CountAt(probe, crate->GetTransform().Position(), arena, groundAndCrate), 0)
        << "what looks like an excluded colour does not count";
}

TEST_F(ScreenProbeTest, AWidgetCoversItsRectangleInItsColourOnlyWhileShown) {
    EXPECT_GT(Shot().WidgetCoverage(*bar), 0.8f);
    // Reads the left 180 of the bar's 360 units.
    EXPECT_GT(Shot().WidgetCoverage(*bar, 0.5f), 0.8f) << "its left half";
    bar->GetGameObject().SetActive(false);
    // The bar is hidden, not destroyed, so the pointer is still good; a frame runs before the next
    // picture is taken.
    engine->RunFrame();
    EXPECT_LT(Shot().WidgetCoverage(*bar), 0.05f);
}

}  // namespace
}  // namespace game
