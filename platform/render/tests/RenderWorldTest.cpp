/*
 * Checks which components RenderWorld hands out and how line and trail renderers keep their
 * points. RenderWorld is reached through static functions, so what it lists must follow the
 * components' enabled state, their objects' active state and the life of the engine. The trail
 * test steps frames by hand, because the points it expects depend on elapsed time.
 */
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Projector.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Of four renderers two count: the one on the hidden object and the disabled one drop out. The
// skinned renderer is also collected as a mesh renderer, while the line renderer appears among the
// renderers and lines but not among the meshes.
TEST(RenderWorld, ListsOnlyEnabledComponentsOnActiveObjectsByKind) {
    Engine engine;
    Scene& scene = engine.ActiveScene();
    GameObject& player = scene.CreateObject("Player");
    SkinnedMeshRenderer& body = player.AddComponent<SkinnedMeshRenderer>();
    LineRenderer& laser = player.AddComponent<LineRenderer>();
    player.AddComponent<Projector>();
    GameObject& hidden = scene.CreateObject("Hidden");
    hidden.AddComponent<MeshRenderer>();
    hidden.AddComponent<Light>();
    hidden.SetActive(false);
    GameObject& lamp = scene.CreateObject("Lamp");
    Light& light = lamp.AddComponent<Light>(LightType::Spot);
    MeshRenderer& off = lamp.AddComponent<MeshRenderer>(PrimitiveType::Cylinder);
    off.SetEnabled(false);

    std::vector<Renderer*> renderers;
    RenderWorld::CollectRenderers(renderers);
    EXPECT_EQ(renderers.size(), 2u) << "body and laser";
    std::vector<MeshRenderer*> meshes;
    RenderWorld::CollectMeshRenderers(meshes);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes.front(), &body);
    std::vector<LineRenderer*> lines;
    RenderWorld::CollectLines(lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), &laser);
    std::vector<Light*> lights;
    RenderWorld::CollectLights(lights);
    ASSERT_EQ(lights.size(), 1u);
    EXPECT_EQ(lights.front(), &light);
    std::vector<Projector*> projectors;
    RenderWorld::CollectProjectors(projectors);
    EXPECT_EQ(projectors.size(), 1u);

    // A frame is run after Destroy before the lists are read again.
    Object::Destroy(&player);
    engine.RunFrame();
    // The vector still holds the two earlier results, so expecting it empty also requires the call
    // to replace old contents rather than append.
    RenderWorld::CollectRenderers(renderers);
    EXPECT_TRUE(renderers.empty()) << "destroyed renderers leave the world";
}

// The inner block ends the first engine before the second starts; anything it left registered
// would show up in the lists below.
TEST(RenderWorld, EmptiesWhenTheEngineGoes) {
    {
        Engine engine;
        engine.ActiveScene().CreateObject("Fx").AddComponent<ParticleSystem>();
        engine.ActiveScene().CreateObject("Trail").AddComponent<TrailRenderer>();
    }
    Engine engine;
    std::vector<ParticleSystem*> systems;
    RenderWorld::CollectParticleSystems(systems);
    std::vector<TrailRenderer*> trails;
    RenderWorld::CollectTrails(trails);
    EXPECT_TRUE(systems.empty());
    EXPECT_TRUE(trails.empty());
}

// With a count of 2 the valid indices are 0 and 1. Writing index 2 and reading index -1 log one
// line each, and the failed read returns zero.
TEST(LineRenderer, PositionsOutsideTheCountAreLoggedAndIgnored) {
    Engine engine;
    LineRenderer& line = engine.ActiveScene().CreateObject("Laser").AddComponent<LineRenderer>();
    line.SetPositionCount(2);
    line.SetPosition(1, {0.0f, 0.0f, 5.0f});
    // Starts after the valid calls, so only the two bad accesses can be counted.
    LogCapture log;
    line.SetPosition(2, {1.0f, 1.0f, 1.0f});
    EXPECT_EQ(line.GetPosition(-1), Vector3::Zero());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(line.GetPosition(1), Vector3(0.0f, 0.0f, 5.0f));
    EXPECT_EQ(line.PositionCount(), 2);
}

// After ten moving frames the points aged 0, 0.1 and 0.2 s fit into 0.25 s, which makes 3. One
// frame at rest ages them to 0.1, 0.2 and 0.3 s, and the last of these expires.
TEST(TrailRenderer, KeepsThePointsOfTheLastTimeSecondsAndClears) {
    Engine engine{EngineSettings{.frameRate = 10.0f, .fixedDeltaTime = 0.02f, .seed = {}}};
    GameObject& arrow = engine.ActiveScene().CreateObject("Arrow");
    TrailRenderer& trail = arrow.AddComponent<TrailRenderer>();
    trail.SetTime(0.25f);
    for (int frame = 0; frame < 10; ++frame) {
        // Moved before the frame runs, so the frame records the new place and the last point is at
        // x = 9.
        arrow.GetTransform().SetPosition({static_cast<float>(frame), 0.0f, 0.0f});
        engine.RunFrame();
    }
    ASSERT_EQ(trail.Points().size(), 3u) << "points of the last 0.25 s at 10 frames a second";
    EXPECT_EQ(trail.Points().back().position, Vector3(9.0f, 0.0f, 0.0f));
    engine.RunFrame();
    EXPECT_EQ(trail.Points().size(), 2u) << "standing still adds no point while old ones expire";
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
}

}  // namespace
}  // namespace platform
