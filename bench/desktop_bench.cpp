// Drawing a run's worth of enemies with the software renderer (Mesa's llvmpipe) at 1280x720.
// Runs without a display too: SDL then draws off screen with the same renderer. With
// DESKTOP_BENCH_PICTURE=file.png it saves a picture of the stage it draws.
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

using namespace platform;

constexpr int kEnemies = 100;

class Wander : public Component {
public:
    explicit            Wander(float phase) : phase(phase) {}

protected:
    void                Update() override {
                            phase += Time::DeltaTime();
                            GetTransform().SetEulerAngles(Vector3(0, phase * 40.0f, 0));
                        }

private:
    float               phase;
};

// A stage: a follow camera over the player, a light, the ground, 100 enemies in a loose crowd
// with a few in the hit flash, a laser sight and some sparks.
void BuildStage(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<Camera>().fieldOfView = 45.0f;
    cameraObject.GetTransform().SetPosition(Vector3(0, 26, -18));
    cameraObject.GetTransform().LookAt(Vector3(0, 0, 1));
    GameObject& sun = scene.CreateObject("Sun");
    sun.AddComponent<Light>(LightType::Directional);
    sun.GetTransform().SetEulerAngles(Vector3(50, -30, 0));
    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetLocalScale(Vector3(4, 1, 4));
    ground.AddComponent<MeshRenderer>(PrimitiveType::Plane).GetMaterial().SetColor(Color(0.45f, 0.5f, 0.4f));

    GameObject& player = scene.CreateObject("Player");
    MeshRenderer& body = player.AddComponent<MeshRenderer>();
    body.SetModel("Player");
    body.GetMaterial().SetColor(Color(0.2f, 0.45f, 0.9f));
    LineRenderer& laser = player.AddComponent<LineRenderer>();
    laser.SetPositions({{0.4f, 1.1f, 1.0f}, {0.4f, 1.1f, 14.0f}});
    laser.SetWidth(0.08f, 0.08f);
    laser.SetColors(Color::Red(), Color(1, 0, 0, 0.2f));

    const Color skins[] = {Color(0.45f, 0.7f, 0.35f), Color(0.7f, 0.4f, 0.3f), Color(0.55f, 0.5f, 0.7f)};
    for (int index = 0; index < kEnemies; ++index) {
        GameObject& enemy = scene.CreateObject("Enemy");
        const float x = static_cast<float>(index % 10) * 2.6f - 11.7f;
        const float z = static_cast<float>(index / 10) * 2.4f - 4.0f;
        enemy.GetTransform().SetPosition(Vector3(x, 0, z));
        MeshRenderer& renderer = enemy.AddComponent<MeshRenderer>();
        renderer.SetModel("Enemy");
        renderer.GetMaterial().SetColor(skins[index % 3]);
        if (index % 17 == 0) {
            MaterialPropertyBlock hit;
            hit.SetFloat("_Hit", 1.0f);
            renderer.SetPropertyBlock(hit);
        }
        enemy.AddComponent<Wander>(static_cast<float>(index));
    }
    GameObject& sparks = scene.CreateObject("Sparks");
    sparks.GetTransform().SetPosition(Vector3(0, 1, 6));
    ParticleSystemMain main;
    main.startLifetime = 1.0f;
    main.startSpeed = 3.0f;
    main.startSize = 0.3f;
    main.startColor = Color(1, 0.8f, 0.2f);
    ParticleSystemEmission emission;
    emission.rateOverTime = 120.0f;
    sparks.AddComponent<ParticleSystem>(main, emission);
}

void BM_DrawHundredEnemies(benchmark::State& state) {
    Resources::SetRoot(GAME_SOURCE_DIR "/data/Resources");
    EngineSettings settings;
    settings.frameRate = 60.0f;
    Engine engine(settings);
    DesktopOptions options;
    options.window.vsync = false;
    options.window.allowOffscreen = true;
    options.audio = false;
    const std::unique_ptr<DesktopFrontEnd> frontEnd = DesktopFrontEnd::Attach(engine, options);
    if (!frontEnd) {
        state.SkipWithError("no GL context could be made");
        return;
    }
    BuildStage(engine.ActiveScene());
    engine.RunFrames(30);                       // warm: shaders, buffers, particles under way
    if (const char* picture = std::getenv("DESKTOP_BENCH_PICTURE")) {
        frontEnd->CaptureFrame().SavePng(picture);
    }
    for (auto _ : state) {
        engine.RunFrame();
    }
    state.counters["instances"] = frontEnd->Renderer().LastDrawList().MeshInstanceCount();
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawHundredEnemies)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
