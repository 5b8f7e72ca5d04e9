/*
 * Renders small scenes into a real window and checks the captured pixels. The fixture builds an
 * engine, attaches the desktop front end and sets up a tagged camera and a sun; a test adds
 * shapes, takes a frame with CaptureFrame, projects world points through the same camera and
 * compares the pixel found there with a coarse hue or a brightness. The shadow cases reuse that
 * fixture with a quality preset as parameter. The last tests cover how an oversized window is
 * fitted to the display, first as arithmetic and then with a window opened for it.
 */
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/tests/TestWindow.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/time/Clock.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

// A real window and GL context; under CTest a virtual X server provides the display.
struct DesktopWindowTest : ::testing::Test {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<DesktopFrontEnd> frontEnd;
    Camera* camera = nullptr;

    // When no window can be opened, Attach gives null and the skip returns from here; googletest
    // then leaves out the test body but still runs TearDown, which has to cope with a null front
    // end.
    void SetUp() override {
        engine = std::make_unique<Engine>(EngineSettings{}, std::make_unique<SteadyClock>());
        frontEnd = DesktopFrontEnd::Attach(*engine, TestWindowOptions());
        if (!frontEnd) {
            GTEST_SKIP() << "no display to open a window on";
        }
        GameObject& object = engine->ActiveScene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
        camera->fieldOfView = 50.0f;
        camera->backgroundColor = Color(0.1f, 0.1f, 0.3f);
        object.GetTransform().SetPosition(Vector3(0, 12, -9));
        object.GetTransform().LookAt(Vector3(0, 0, 0.5f));
        GameObject& sun = engine->ActiveScene().CreateObject("Sun");
        sun.AddComponent<Light>(LightType::Directional);
        sun.GetTransform().SetEulerAngles(Vector3(55, -30, 0));
    }
    // The quality level is static and would carry over into the next test, so it is put back here
    // whatever preset a case chose. The front end goes before the engine it is attached to.
    void TearDown() override {
        QualitySettings::SetQualityLevel(QualitySettings::kNoShadowPreset);
        frontEnd.reset();
        engine.reset();
    }

    MeshRenderer& Add(PrimitiveType shape, const Vector3& position, const Color& color, const Vector3& scale = Vector3::One()) {
        GameObject& object = engine->ActiveScene().CreateObject("Shape");
        object.GetTransform().SetPosition(position);
        object.GetTransform().SetLocalScale(scale);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(shape);
        renderer.GetMaterial().SetColor(color);
        return renderer;
    }
    // Projects the world point through the test camera and reads the pixel it lands on. Screen y
    // counts up from the bottom edge, hence PixelFromBottom, and the casts drop the fraction. The
    // point has to be on screen with nothing in front of it, or the colour belongs to something
    // else.
    Color PixelAt(const Image& image, const Vector3& world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return image.PixelFromBottom(static_cast<int>(screen.x), static_cast<int>(screen.y));
    }
    static void Save(const Image& image, const char* name) {
        const char* tmp = std::getenv("GAME_TEST_TMP");
        const std::filesystem::path folder(tmp != nullptr ? tmp : "/tmp");
        std::filesystem::create_directories(folder);
        image.SavePng(folder / name);
    }
};

enum class Hue { Red, Green, Blue, Grey, White, Yellow };

// Tests how the channels relate instead of exact values, since lighting changes the colour that
// was set. Red, green and blue need a lead of 0.25 over both other channels: (0.7, 0.3, 0.3) is
// red, (0.5, 0.3, 0.3) is not. Grey wants the channels within 0.06 of each other and a middling
// level, so pure white and black both fail it.
bool Looks(const Color& c, Hue hue) {
    const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
    switch (hue) {
        case Hue::Red: return c.r > c.g + 0.25f && c.r > c.b + 0.25f;
        case Hue::Green: return c.g > c.r + 0.25f && c.g > c.b + 0.25f;
        case Hue::Blue: return c.b > c.r + 0.25f && c.b > c.g + 0.25f;
        case Hue::Grey: return spread < 0.06f && c.r > 0.15f && c.r < 0.85f;
        case Hue::White: return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f;
        case Hue::Yellow: return c.r > 0.6f && c.g > 0.6f && c.b < 0.35f;
    }
    return false;
}

TEST_F(DesktopWindowTest, ShapesAreDrawnWhereTheCameraPutsThem) {
    Add(PrimitiveType::Plane, Vector3(0, 0, 0), Color(0.6f, 0.6f, 0.6f), Vector3(2, 1, 2));
    Add(PrimitiveType::Cube, Vector3(-3, 0.5f, 0), Color::Red());
    Add(PrimitiveType::Sphere, Vector3(3, 0.5f, 0), Color::Blue());
    Add(PrimitiveType::Cylinder, Vector3(0, 1, 3), Color::Green());
    MeshRenderer& flashed = Add(PrimitiveType::Capsule, Vector3(0, 1, -2.5f), Color::Blue());
    MaterialPropertyBlock hit;
    hit.SetFloat("_Hit", 1.0f);
    flashed.SetPropertyBlock(hit);
    MeshRenderer& locked = Add(PrimitiveType::Cube, Vector3(-3, 0.5f, 3.5f), Color::Red());
    MaterialPropertyBlock greyed;
    greyed.SetFloat("_EffectAmount", 1.0f);
    locked.SetPropertyBlock(greyed);
    GameObject& laserObject = engine->ActiveScene().CreateObject("Laser");
    LineRenderer& laser = laserObject.AddComponent<LineRenderer>();
    laser.SetPositions({{1, 0.2f, -4}, {5, 0.2f, -4}});
    laser.SetWidth(0.4f, 0.4f);
    laser.SetColors(Color::Yellow(), Color::Yellow());

    EXPECT_GT(frontEnd->Run(1.0), 0);
    const Image image = frontEnd->CaptureFrame();
    Save(image, "desktop_scene.png");
    // Probe positions are computed in screen pixels, so they fit the image only if it has the
    // screen's size; hence an ASSERT before any pixel is read.
    ASSERT_EQ(image.Width(), Screen::Width());
    ASSERT_EQ(image.Height(), Screen::Height());

    struct Expect {
        const char*     what;
        Vector3         world;
        Hue             hue;
    };
    const Expect expects[] = {
        {"red cube", {-3, 1.0f, 0}, Hue::Red},
        {"blue sphere", {3, 1.0f, 0}, Hue::Blue},
        {"green cylinder", {0, 2.0f, 3}, Hue::Green},
        {"capsule flashed white", {0, 2.0f, -2.5f}, Hue::White},
        {"locked cube greyed", {-3, 1.0f, 3.5f}, Hue::Grey},
        {"laser sight", {3, 0.2f, -4}, Hue::Yellow},
        {"bare ground", {4, 0, 4}, Hue::Grey},
    };
    for (const Expect& e : expects) {
        const Color pixel = PixelAt(image, e.world);
        EXPECT_TRUE(Looks(pixel, e.hue)) << e.what << ": " << pixel.r << " " << pixel.g << " " << pixel.b;
    }
}

TEST_F(DesktopWindowTest, QuadsSeenFromBehindAreCulled) {
    // Replaces the slanted view from SetUp with one straight along +z, so an unrotated quad, whose
    // normal is -z, faces the camera and the one turned by 180 degrees about y faces away.
    camera->GetTransform().SetPosition(Vector3(0, 0, -5));
    camera->GetTransform().SetRotation(Quaternion::Identity());
    Add(PrimitiveType::Quad, Vector3(-1.5f, 0, 0), Color::Red());
    MeshRenderer& away = Add(PrimitiveType::Quad, Vector3(1.5f, 0, 0), Color::Green());
    away.GetTransform().SetEulerAngles(Vector3(0, 180, 0));
    const Image image = frontEnd->CaptureFrame();
    EXPECT_TRUE(Looks(PixelAt(image, Vector3(-1.5f, 0, 0)), Hue::Red));
    const Color back = PixelAt(image, Vector3(1.5f, 0, 0));
    EXPECT_NEAR(back.b, 0.3f, 0.02f) << "the background shows through a quad seen from behind";
}

TEST_F(DesktopWindowTest, ParticlesShowAsSoftSpotsAndUnknownModelsAsLabelledCubes) {
    GameObject& emitter = engine->ActiveScene().CreateObject("Sparks");
    emitter.GetTransform().SetPosition(Vector3(2, 1, 0));
    ParticleSystemMain main;
    // No speed and a lifetime of 10 seconds keep the single particle at the emitter through the
    // 0.2 seconds given to Run, so the probe at (2, 1, 0) hits its middle.
    main.startSpeed = 0.0f;
    main.startSize = 1.5f;
    main.startLifetime = 10.0f;
    main.startColor = Color::Yellow();
    ParticleSystem& sparks = emitter.AddComponent<ParticleSystem>(main);
    sparks.Emit(1);
    MeshRenderer& unknown = Add(PrimitiveType::Cube, Vector3(-2, 0, 0), Color::White());
    unknown.SetModel("NoSuchModel");
    frontEnd->Run(0.2);
    const Image image = frontEnd->CaptureFrame();
    Save(image, "desktop_particles.png");
    EXPECT_TRUE(Looks(PixelAt(image, Vector3(2, 1, 0)), Hue::Yellow));
    EXPECT_TRUE(Looks(PixelAt(image, Vector3(-2, 0.5f, 0)), Hue::Grey)) << "the stand-in cube";
    EXPECT_EQ(frontEnd->Renderer().LastDrawList().Labels().size(), 1u);
}

// A cube floats over the ground in the sun. Its shadow lands on the ground along the light,
// darkens only what receives shadows, and only while the quality preset casts them.
struct ShadowCase {
    const char*         why;
    int                 preset;
    bool                groundReceives;
    bool                shadowed;
};

class DesktopShadowTest : public DesktopWindowTest, public ::testing::WithParamInterface<ShadowCase> {};

float Brightness(const Color& c) {
    return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
}

TEST_P(DesktopShadowTest, ACastersShadowDarkensTheGroundBelowItAlongTheLight) {
    const ShadowCase& c = GetParam();
    QualitySettings::SetQualityLevel(c.preset);
    // A slab 0.1 thick centred at y -0.05 has its top at y 0, the height at which the shadow point
    // below is computed.
    MeshRenderer& ground = Add(PrimitiveType::Cube, Vector3(0, -0.05f, 0), Color(0.6f, 0.6f, 0.6f), Vector3(24, 0.1f, 24));
    ground.SetReceiveShadows(c.groundReceives);
    const Vector3 caster(0, 3.0f, 0);   // high enough that the camera sees its shadow beside it
    Add(PrimitiveType::Cube, caster, Color::Red());
    const Light* sun = engine->ActiveScene().FindObjectOfType<Light>();
    ASSERT_NE(sun, nullptr);
    const Vector3 light = sun->GetTransform().Forward().Normalized();
    // Follows the light from the caster down to y 0. The factor is the height over the light's
    // fall per unit: with a light y of -0.8 it is 3 / 0.8 = 3.75, and 3 - 3.75 * 0.8 = 0. It needs
    // a light that points downwards, as a level one would divide by zero.
    const Vector3 underShadow = caster + light * (caster.y / -light.y);
    const Vector3 inTheSun = underShadow + Vector3(3.0f, 0, -2.0f);

    const Image image = frontEnd->CaptureFrame();
    Save(image, "desktop_shadow.png");
    const float shade = Brightness(PixelAt(image, underShadow));
    const float sunlit = Brightness(PixelAt(image, inTheSun));
    if (c.shadowed) {
        EXPECT_LT(shade, sunlit * 0.75f) << "in shadow " << shade << ", in the sun " << sunlit;
    } else {
        EXPECT_NEAR(shade, sunlit, 0.03f) << "no shadow: " << shade << " against " << sunlit;
    }
}

// The last case separates the two switches: the preset casts shadows but the ground refuses them,
// so the two probes must match as they do under the plain preset.
INSTANTIATE_TEST_SUITE_P(Presets, DesktopShadowTest, ::testing::Values(
    ShadowCase{"the shadow preset casts", QualitySettings::kShadowPreset, true, true},
    ShadowCase{"the plain preset casts none", QualitySettings::kNoShadowPreset, true, false},
    ShadowCase{"a ground that receives none stays lit", QualitySettings::kShadowPreset, false, false}));

TEST(DesktopWindowFitTest, AWindowLargerThanTheDisplayShrinksKeepingItsShape) {
    using Size = DesktopWindow::Size;
    struct Case { Size wanted; Size usable; Size opened; const char* why; };
    // The smaller of the two ratios decides, and a window that fits is not enlarged. For the
    // laptop 728 / 1080 = 0.674 is below 1366 / 1920 = 0.711, so the width becomes 1920 * 0.674 =
    // 1294; the portrait display gives 720 / 1280 = 0.5625 and a height of 405. A usable size of
    // zero leaves the wanted size as it is.
    const Case cases[] = {
        {{1280, 720}, {1920, 1040}, {1280, 720}, "it fits: unchanged"},
        {{1280, 720}, {1280, 720}, {1280, 720}, "exactly the display"},
        {{1920, 1080}, {1366, 728}, {1294, 728}, "a laptop: the height decides"},
        {{1280, 720}, {720, 1280}, {720, 405}, "a portrait display: the width decides"},
        {{1280, 720}, {0, 0}, {1280, 720}, "no display size known"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DesktopWindow::FitToDisplay(c.wanted, c.usable), c.opened) << c.why;
    }
}

TEST(DesktopWindowFitTest, AWindowAskedLargerThanTheDisplayOpensOnIt) {
    DesktopOptions options = TestWindowOptions();
    options.window.width = 4000;
    options.window.height = 2250;
    Engine engine(EngineSettings{}, std::make_unique<SteadyClock>());
    const std::unique_ptr<DesktopFrontEnd> frontEnd = DesktopFrontEnd::Attach(engine, options);
    if (!frontEnd) {
        GTEST_SKIP() << "no display to open a window on";
    }
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    EXPECT_LE(Screen::Width(), usable.w);
    EXPECT_LE(Screen::Height(), usable.h);
    EXPECT_NEAR(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()), 16.0f / 9.0f, 0.01f);
}

}  // namespace
}  // namespace platform
