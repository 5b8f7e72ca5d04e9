/*
 * Checks how a scene is turned into the lists a renderer draws, without opening a window. The
 * fixture sets a screen size by hand, points the resource root at a temporary folder holding one
 * small model file, and places a camera; a test then adds objects, calls Build and reads back mesh
 * buckets, particle and ribbon vertices, labels, light or shadow flags. Build starts afresh on
 * each call, so a test can change something and build again with the same list. The resource root
 * is static, so TearDown puts the previous one back.
 */
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/desktop/DrawList.h"
#include "platform/desktop/ModelTable.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace platform {
namespace {

// One part for each way to get a colour: from the material, fixed in the file, or the material's
// darkened by a shade. The three shapes differ, so each part can be found alone in its own bucket.
constexpr const char* kRobot = R"({"parts": [
    {"shape": "Capsule", "position": [0, 1, 0]},
    {"shape": "Sphere", "position": [0, 2.2, 0], "scale": [0.6, 0.6, 0.6], "color": [1, 0.8, 0.6]},
    {"shape": "Cube", "position": [0.4, 1.2, 0.5], "scale": [0.2, 0.2, 0.8], "shade": 0.5}
]})";

struct DrawListTest : ::testing::Test {
    Engine engine;
    Camera* camera = nullptr;
    ModelTable models;
    DrawList list;
    std::filesystem::path previousRoot;

    void SetUp() override {
        Screen::SetSize(1280, 720);
        previousRoot = Resources::Root();
        const char* tmp = std::getenv("GAME_TEST_TMP");
        const std::filesystem::path root = std::filesystem::path(tmp != nullptr ? tmp : "/tmp") / "desktop-models" / "Resources";
        std::filesystem::create_directories(root / "Models");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before anything can load the model.
        std::ofstream(root / "Models" / "Robot.json") << kRobot;
        Resources::SetRoot(root);

        GameObject& object = engine.ActiveScene().CreateObject("Main Camera");
        object.SetTag("MainCamera");
        camera = &object.AddComponent<Camera>();
        object.GetTransform().SetPosition(Vector3(0, 10, -10));
        object.GetTransform().LookAt(Vector3::Zero());
    }
    void TearDown() override { Resources::SetRoot(previousRoot); }

    MeshRenderer& AddMesh(PrimitiveType shape, const Color& color) {
        GameObject& object = engine.ActiveScene().CreateObject("Mesh");
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>(shape);
        renderer.GetMaterial().SetColor(color);
        return renderer;
    }
    void Build() { list.Build(*camera, camera->Aspect(), models); }
};

// The spheres share one list, so each case must leave exactly one instance in it. The opaque
// bucket takes full alpha and the transparent one an alpha of 0.5. A tint is multiplied in channel
// by channel, 0.8 * 0.5 = 0.4 for red, while a _Color in the block replaces the material's colour.
TEST_F(DrawListTest, MeshesLandInTheirShapesBucketWithTheirLooks) {
    struct Case {
        const char*     what;
        MaterialPropertyBlock block;
        Color           material;
        Color           color;
        float           hit;
        float           effect;
        bool            transparent;
    };
    MaterialPropertyBlock hit;
    hit.SetFloat("_Hit", 1.0f);
    MaterialPropertyBlock locked;
    locked.SetFloat("_EffectAmount", 1.0f);
    MaterialPropertyBlock tinted;
    tinted.SetColor("_TintColor", Color(0.5f, 1.0f, 1.0f, 1.0f));
    MaterialPropertyBlock overridden;
    overridden.SetColor("_Color", Color::Blue());
    const Case cases[] = {
        {"plain", {}, Color::Red(), Color::Red(), 0, 0, false},
        {"hit flash", hit, Color::Red(), Color::Red(), 1, 0, false},
        {"locked look", locked, Color::Red(), Color::Red(), 0, 1, false},
        {"tint multiplies", tinted, Color(0.8f, 0.4f, 0.2f, 1.0f), Color(0.4f, 0.4f, 0.2f, 1.0f), 0, 0, false},
        {"block colour wins", overridden, Color::Red(), Color::Blue(), 0, 0, false},
        {"see-through", {}, Color(1, 1, 1, 0.5f), Color(1, 1, 1, 0.5f), 0, 0, true},
    };
    for (const Case& c : cases) {
        MeshRenderer& renderer = AddMesh(PrimitiveType::Sphere, c.material);
        renderer.SetPropertyBlock(c.block);
        Build();
        const auto& bucket = c.transparent ? list.Transparent(PrimitiveType::Sphere) : list.Opaque(PrimitiveType::Sphere);
        ASSERT_EQ(bucket.size(), 1u) << c.what;
        EXPECT_EQ(list.MeshInstanceCount(), 1) << c.what;
        EXPECT_TRUE(Vector3::Approximately(Vector3(bucket[0].color.r, bucket[0].color.g, bucket[0].color.b),
                                           Vector3(c.color.r, c.color.g, c.color.b), 1e-5f))
            << c.what;
        EXPECT_EQ(bucket[0].hit, c.hit) << c.what;
        EXPECT_EQ(bucket[0].effect, c.effect) << c.what;
        // Takes this case's sphere out of the next Build; otherwise the second case would find two
        // instances.
        renderer.GetGameObject().SetActive(false);
    }
}

// The model takes the place of the renderer's own shape: the cube bucket holds one instance, the
// robot's cube, and not the object's as well.
TEST_F(DrawListTest, ModelExpandsIntoItsPartsPlacedUnderTheObject) {
    MeshRenderer& renderer = AddMesh(PrimitiveType::Cube, Color::Green());
    renderer.SetModel("Robot");
    renderer.GetTransform().SetPosition(Vector3(5, 0, 0));
    Build();
    ASSERT_EQ(list.Opaque(PrimitiveType::Capsule).size(), 1u);
    ASSERT_EQ(list.Opaque(PrimitiveType::Sphere).size(), 1u);
    ASSERT_EQ(list.Opaque(PrimitiveType::Cube).size(), 1u);
    const MeshInstance& body = list.Opaque(PrimitiveType::Capsule)[0];
    EXPECT_EQ(body.color, Color::Green()) << "a part without a colour takes the material's";
    // Elements 12 and 13 are the x and y of the translation: the object's (5, 0, 0) plus the
    // capsule's own (0, 1, 0).
    EXPECT_FLOAT_EQ(body.model[12], 5.0f);
    EXPECT_FLOAT_EQ(body.model[13], 1.0f);
    EXPECT_EQ(list.Opaque(PrimitiveType::Sphere)[0].color, Color(1, 0.8f, 0.6f, 1)) << "a fixed colour";
    EXPECT_FLOAT_EQ(list.Opaque(PrimitiveType::Cube)[0].color.g, 0.5f) << "shaded material colour";
    EXPECT_TRUE(list.Labels().empty());
}

TEST_F(DrawListTest, VariantNamesFallBackToTheirFamilyAndUnknownOnesToALabelledCube) {
    LogCapture log;
    MeshRenderer& variant = AddMesh(PrimitiveType::Cube, Color::White());
    variant.SetModel("Robot_Red");
    MeshRenderer& unknown = AddMesh(PrimitiveType::Cube, Color::White());
    unknown.SetModel("Dragon");
    Build();
    EXPECT_EQ(list.Opaque(PrimitiveType::Capsule).size(), 1u);
    EXPECT_EQ(list.Opaque(PrimitiveType::Cube).size(), 2u) << "the robot's cube and the stand-in";
    ASSERT_EQ(list.Labels().size(), 1u);
    EXPECT_EQ(list.Labels()[0].text, "Dragon");
    EXPECT_TRUE(log.Contains("Dragon"));
    log.Clear();
    Build();
    EXPECT_FALSE(log.Contains("Dragon")) << "reported once";
}

TEST(ModelTableParse, BrokenPartsAreSkippedWithALogLine) {
    LogCapture log;
    // Of six parts the first and the last survive: the others have an unknown shape, no shape, a
    // scale of two numbers and a colour that is a string. Parts keep their order, so parts[1] is
    // the quad.
    const Model model = ModelTable::Parse("Broken", R"({"parts": [
        {"shape": "Cube"}, {"shape": "Torus"}, {"position": [0, 1, 0]}, {"shape": "Sphere", "scale": [1, 2]},
        {"shape": "Sphere", "color": "red"}, {"shape": "Quad", "color": [1, 0, 0, 0.5]}]})");
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[1].color, Color(1, 0, 0, 0.5f));
    EXPECT_TRUE(log.Contains("unknown shape 'Torus'"));
    EXPECT_TRUE(log.Contains("part 2"));
    // JSON of the wrong kind and text that isn't JSON both give an empty model instead of an
    // exception.
    EXPECT_TRUE(ModelTable::Parse("NotAModel", "[1, 2]").parts.empty());
    EXPECT_TRUE(ModelTable::Parse("NotJson", "{parts").parts.empty());
}

TEST_F(DrawListTest, LayersOutsideTheCullingMaskAndInactiveObjectsAreNotDrawn) {
    MeshRenderer& hidden = AddMesh(PrimitiveType::Cube, Color::White());
    hidden.GetGameObject().SetLayer(5);
    // Clears bit 5 alone, the bit of the hidden object's layer. The later -1 has all bits set and
    // brings that object back, while the inactive one stays out, hence a count of 1.
    camera->cullingMask = ~(1 << 5);
    MeshRenderer& off = AddMesh(PrimitiveType::Cube, Color::White());
    off.GetGameObject().SetActive(false);
    Build();
    EXPECT_EQ(list.MeshInstanceCount(), 0);
    camera->cullingMask = -1;
    Build();
    EXPECT_EQ(list.MeshInstanceCount(), 1);
}

TEST_F(DrawListTest, DirectionalLightSetsTheShadingDirection) {
    GameObject& object = engine.ActiveScene().CreateObject("Sun");
    Light& light = object.AddComponent<Light>(LightType::Directional);
    light.SetColor(Color(1, 0.5f, 0.5f));
    light.SetIntensity(2.0f);
    object.GetTransform().SetEulerAngles(Vector3(90, 0, 0));
    Build();
    EXPECT_TRUE(Vector3::Approximately(list.LightDirection(), Vector3::Down(), 1e-5f));
    // Intensity multiplies all four channels, alpha included, with no clamp at 1: (1, 0.5, 0.5, 1)
    // * 2.
    EXPECT_EQ(list.LightColor(), Color(2, 1, 1, 2));
}

// What each mesh does with shadows travels with it, and the list asks for shadows only under the
// preset that casts them: a body switched off from receiving keeps casting, a see-through part
// does neither.
TEST_F(DrawListTest, ShadowFlagsFollowEachRendererAndTheListFollowsThePreset) {
    MeshRenderer& ground = AddMesh(PrimitiveType::Cube, Color::White());
    ground.GetTransform().SetPosition(Vector3(0, -1, 0));
    MeshRenderer& body = AddMesh(PrimitiveType::Capsule, Color::Red());
    body.SetReceiveShadows(false);
    AddMesh(PrimitiveType::Sphere, Color(1, 1, 1, 0.5f));
    // The shadow preset comes last, so shadows are still on when the model view is built below,
    // and the false there has to come from the view itself. The flags on each instance must be the
    // same under both presets.
    for (const int preset : {QualitySettings::kNoShadowPreset, QualitySettings::kShadowPreset}) {
        QualitySettings::SetQualityLevel(preset);
        Build();
        EXPECT_EQ(list.ShadowsOn(), preset == QualitySettings::kShadowPreset) << preset;
        ASSERT_EQ(list.Opaque(PrimitiveType::Cube).size(), 1u);
        EXPECT_EQ(list.Opaque(PrimitiveType::Cube)[0].shadow, kReceivesShadows + kCastsShadows);
        ASSERT_EQ(list.Opaque(PrimitiveType::Capsule).size(), 1u);
        EXPECT_EQ(list.Opaque(PrimitiveType::Capsule)[0].shadow, kCastsShadows);
        ASSERT_EQ(list.Transparent(PrimitiveType::Sphere).size(), 1u);
        EXPECT_EQ(list.Transparent(PrimitiveType::Sphere)[0].shadow, 0.0f);
    }
    list.BuildModelView(body.GetTransform(), ModelView{}, 1.0f, models);
    EXPECT_FALSE(list.ShadowsOn()) << "a UI model view has none";
    // TearDown in this fixture restores the resource root only, so the quality level is put back
    // by hand.
    QualitySettings::SetQualityLevel(QualitySettings::kNoShadowPreset);
}

TEST_F(DrawListTest, ParticlesAndLinesBecomeCameraFacingTriangles) {
    GameObject& emitter = engine.ActiveScene().CreateObject("Sparks");
    ParticleSystem& particles = emitter.AddComponent<ParticleSystem>();
    particles.Emit(5);
    GameObject& laser = engine.ActiveScene().CreateObject("Laser");
    LineRenderer& line = laser.AddComponent<LineRenderer>();
    line.SetPositions({{0, 1, 0}, {0, 1, 5}, {3, 1, 5}});
    line.SetWidth(0.2f, 0.2f);
    line.SetColors(Color::Red(), Color::Yellow());
    Build();
    // Six vertices make a quad of two triangles: 5 particles give 30, and three line points give
    // two segments and 12.
    EXPECT_EQ(list.Particles().size(), 5u * 6u);
    ASSERT_EQ(list.Ribbons().size(), 2u * 6u);
    // Each quad is corners 0, 1, 2, 0, 2, 3 (from-, to-, to+, from+). The first segment runs
    // along +z and is seen from above and behind: its width lies along x.
    const Vector3 across = list.Ribbons()[5].position - list.Ribbons()[0].position;
    EXPECT_NEAR(across.Magnitude(), 0.2f, 1e-4f);
    EXPECT_NEAR(std::fabs(across.x), 0.2f, 1e-4f);
    EXPECT_EQ(list.Ribbons()[0].color, Color::Red());
    // With 12 vertices this is index 7, the second vertex of the second quad, so corner 1 at the
    // segment's far end.
    EXPECT_EQ(list.Ribbons()[list.Ribbons().size() - 5].color, Color::Yellow()) << "the last segment's far end";
}

TEST_F(DrawListTest, ADebugRayIsDrawnInItsFrameOnly) {
    DebugDraw::DrawRay({0, 1, 0}, {0, 0, 10}, Color::Red());
    Build();
    ASSERT_EQ(list.Ribbons().size(), 6u);
    EXPECT_EQ(list.Ribbons()[0].color, Color::Red());
    engine.RunFrame();
    Build();
    EXPECT_TRUE(list.Ribbons().empty()) << "gone the next frame";
}

}  // namespace
}  // namespace platform
