// Drawing a run's worth of enemies with the software renderer (Mesa's llvmpipe) at 1280x720:
// a stand-in stage alone and with a HUD over it, and the game's own run scene with 100 enemies
// of the stage's kinds (its drawing alone, and its whole frame). Runs without a display too:
// SDL then draws off screen with the same renderer. With DESKTOP_BENCH_PICTURE=file.png it saves
// a picture of each case ("_hud" and "_run" added to the name).
#include "app/DesktopRun.h"
#include "app/GameScenes.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/desktop/DesktopFrontEnd.h"
#include "platform/desktop/DesktopRenderSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIRoot.h"
#include "stage/EnemyMgr.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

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

// What a HUD changes every frame: the score, the skill cooldowns, the health bar.
class HudTicker : public Component {
public:
    Label*              score = nullptr;
    Sprite*             cooldowns[2] = {nullptr, nullptr};
    ProgressBar*        health = nullptr;

protected:
    void                Update() override {
                            ++frame;
                            score->SetText("[ffd040]" + std::to_string(frame * 10) + "[-] pts");
                            for (Sprite* cooldown : cooldowns) {
                                cooldown->SetFillAmount(static_cast<float>(frame % 120) / 120.0f);
                            }
                            health->SetValue(0.5f + 0.5f * static_cast<float>((frame / 4) % 2));
                        }

private:
    int                 frame = 0;
};

// A HUD like a run's: health and experience bars, score, wave and gold, two skill buttons with
// their cooldown sweeps, a pause button, the two on-screen sticks and a radar of 30 dots.
void BuildHud(Scene& scene) {
    GameObject& root = scene.CreateObject("UI Root");
    root.AddComponent<UIRoot>();
    scene.CreateObject("Camera", &root.GetTransform()).AddComponent<UICamera>();
    GameObject& hud = scene.CreateObject("Hud", &root.GetTransform());
    hud.AddComponent<Panel>().depth = 10;
    const auto object = [&](const char* name, float x, float y, Transform* parent) -> GameObject& {
        GameObject& made = scene.CreateObject(name, parent != nullptr ? parent : &hud.GetTransform());
        made.GetTransform().SetLocalPosition(Vector3(x, y, 0));
        return made;
    };
    const auto sprite = [&](const char* look, float x, float y, int w, int h, Sprite::Type type, Transform* parent = nullptr) -> Sprite& {
        Sprite& made = object(look, x, y, parent).AddComponent<Sprite>();
        made.spriteName = look;
        made.type = type;
        made.SetDimensions(w, h);
        return made;
    };
    const auto label = [&](const char* text, float x, float y, int size) -> Label& {
        Label& made = object("Label", x, y, nullptr).AddComponent<Label>();
        made.fontSize = size;
        made.depth = 5;
        made.SetOverflow(Label::Overflow::ResizeFreely);
        made.SetText(text);
        return made;
    };
    HudTicker& ticker = hud.AddComponent<HudTicker>();
    Sprite& healthBack = sprite("UI_HP_BAR_BG", -380, 320, 480, 36, Sprite::Type::Sliced);
    Sprite& healthFill = sprite("UI_HP_BAR", 0, 0, 480, 36, Sprite::Type::Filled, &healthBack.GetTransform());
    healthFill.color = Color(0.9f, 0.2f, 0.2f);
    healthFill.depth = 1;
    ProgressBar& health = healthBack.GetGameObject().AddComponent<ProgressBar>();
    health.foregroundWidget = Ref<Widget>(healthFill);
    ticker.health = &health;
    Sprite& expBack = sprite("UI_HP_BAR_BG", -380, 285, 480, 16, Sprite::Type::Sliced);
    Sprite& expFill = sprite("UI_EXP_BAR", 0, 0, 480, 16, Sprite::Type::Filled, &expBack.GetTransform());
    expFill.fillDirection = Sprite::FillDirection::Horizontal;
    expFill.SetFillAmount(0.4f);
    expFill.depth = 1;
    label("Lv. 12", -380, 320, 26);
    ticker.score = &label("0", 0, 320, 40);
    label("WAVE 7", 0, 275, 28);
    sprite("UI_LOBBY_ICON_GOLD", 420, 320, 40, 40, Sprite::Type::Simple);
    label("12,345", 510, 320, 30);
    sprite("UI_BTN_PAUSE", 600, 320, 64, 64, Sprite::Type::Simple);
    const char* skills[] = {"UI_SKILL_13", "UI_SKILL_14"};
    for (int index = 0; index < 2; ++index) {
        const float x = 450.0f + static_cast<float>(index) * 130.0f;
        sprite(skills[index], x, -60, 110, 110, Sprite::Type::Simple);
        Sprite& sweep = sprite("UI_COOLTIME", x, -60, 110, 110, Sprite::Type::Filled);
        sweep.fillDirection = Sprite::FillDirection::Radial360;
        sweep.color = Color(1, 1, 1, 0.55f);
        sweep.depth = 2;
        ticker.cooldowns[index] = &sweep;
    }
    for (const float x : {-480.0f, 480.0f}) {
        sprite("UI_JOYSTICK_BG", x, -230, 220, 220, Sprite::Type::Simple);
        sprite("UI_JOYSTICK", x + 30.0f, -215, 100, 100, Sprite::Type::Simple).depth = 1;
    }
    GameObject& radar = object("Radar", 520, 120, nullptr);
    Panel& radarPanel = radar.AddComponent<Panel>();
    radarPanel.depth = 11;
    radarPanel.clipping = Panel::Clipping::Clip;
    radarPanel.clipSize = Vector2(180, 180);
    sprite("UI_SLOT", 0, 0, 180, 180, Sprite::Type::Sliced, &radar.GetTransform());
    for (int index = 0; index < 30; ++index) {
        Sprite& dot = sprite("UI_BADGE", static_cast<float>((index * 37) % 200 - 100), static_cast<float>((index * 53) % 200 - 100), 10,
                             10, Sprite::Type::Simple, &radar.GetTransform());
        dot.depth = 1;
    }
}

// The window at 1280x720 on Mesa's software renderer, unless the caller's environment asks for
// another.
DesktopOptions WindowOptions() {
    Resources::SetRoot(GAME_SOURCE_DIR "/data/Resources");
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    DesktopOptions options;
    options.window.vsync = false;
    options.window.allowOffscreen = true;
    options.audio = false;
    return options;
}

void SavePicture(DesktopFrontEnd& frontEnd, std::string_view suffix) {
    if (const char* picture = std::getenv("DESKTOP_BENCH_PICTURE")) {
        std::string path = picture;
        path.insert(path.rfind('.') == std::string::npos ? path.size() : path.rfind('.'), suffix);
        frontEnd.CaptureFrame().SavePng(path);
    }
}

void ReportDrawn(benchmark::State& state, DesktopFrontEnd& frontEnd) {
    state.counters["instances"] = frontEnd.Renderer().LastDrawList().MeshInstanceCount();
    state.counters["ui_widgets"] = static_cast<double>(frontEnd.Renderer().LastUiDrawList().DrawnWidgets().size());
    state.counters["ui_draws"] = static_cast<double>(frontEnd.Renderer().LastUiDrawList().Commands().size());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void RunStage(benchmark::State& state, bool withHud) {
    EngineSettings settings;
    settings.frameRate = 60.0f;
    Engine engine(settings);
    const std::unique_ptr<DesktopFrontEnd> frontEnd = DesktopFrontEnd::Attach(engine, WindowOptions());
    if (!frontEnd) {
        state.SkipWithError("no GL context could be made");
        return;
    }
    BuildStage(engine.ActiveScene());
    if (withHud) {
        BuildHud(engine.ActiveScene());
    }
    engine.RunFrames(30);                       // warm: shaders, buffers, particles under way
    SavePicture(*frontEnd, withHud ? "_hud" : "");
    for (auto _ : state) {
        engine.RunFrame();
    }
    ReportDrawn(state, *frontEnd);
}
void BM_DrawHundredEnemies(benchmark::State& state) {
    RunStage(state, false);
}
BENCHMARK(BM_DrawHundredEnemies)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_DrawHundredEnemiesWithHud(benchmark::State& state) {
    RunStage(state, true);
}
BENCHMARK(BM_DrawHundredEnemiesWithHud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

constexpr struct { const char* id; int count; } kRunMix[] = {{"Walker", 40}, {"Officer", 30}, {"Shielder", 15}, {"Spitter", 15}};

// The game's run scene in the desktop build (arena, camera, HUD) with 100 enemies of the stage's
// kinds about the player's start, drawn by the desktop front end; `drawOnly` times the render
// step alone, otherwise the whole frame.
void RunGameScene(benchmark::State& state, bool drawOnly) {
    Log::Sink quiet = Log::SetSink([](LogLevel, std::string_view) {});
    {
        const ScopedDataFolder folder;          // the run saves; not into the player's own saves
        Engine engine(EngineSettings{.frameRate = 60.0f, .fixedDeltaTime = 0.02f, .seed = 17u});
        const std::unique_ptr<DesktopFrontEnd> frontEnd = game::AttachDesktopGame(engine, WindowOptions());
        if (!frontEnd) {
            state.SkipWithError("no GL context could be made");
            Log::SetSink(std::move(quiet));
            return;
        }
        game::TableMgr::LoadingTable();
        engine.LoadSceneImmediate(static_cast<int>(game::BuildIndex::Ingame));
        // The arena, its camera and the HUD; the session and its player leave before their first
        // frame, so nobody ends the run while the enemies stand about.
        for (const char* session : {"IngameMgr", "PlayerMgr"}) {
            if (GameObject* object = GameObject::Find(session)) {
                Object::DestroyImmediate(object);
            }
        }
        engine.RunFrames(3);
        // A crowd about the player's start, as a late wave has it closing in.
        int placed = 0;
        for (const auto& kind : kRunMix) {
            for (int made = 0; made < kind.count; ++made, ++placed) {
                const Vector3 spot(static_cast<float>(placed % 10) * 2.6f - 11.7f, 0.0f, static_cast<float>(placed / 10) * 2.4f - 9.0f);
                game::EnemyMgr::CreateEnemy(kind.id, 1, "normal", spot);
            }
        }
        engine.RunFor(3.0);
        SavePicture(*frontEnd, "_run");
        DesktopRenderSystem& renderer = frontEnd->Renderer();
        for (auto _ : state) {
            drawOnly ? renderer.Render() : engine.RunFrame();
        }
        state.counters["enemies"] = static_cast<double>(game::EnemyMgr::enemyList.size());
        ReportDrawn(state, *frontEnd);
        engine.SendApplicationQuit();
    }
    game::ResourceMgr::DestroyInstance();
    Log::SetSink(std::move(quiet));
}

void BM_DrawGameRunHundredEnemies(benchmark::State& state) {
    RunGameScene(state, true);
}
BENCHMARK(BM_DrawGameRunHundredEnemies)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void BM_GameRunFrameHundredEnemies(benchmark::State& state) {
    RunGameScene(state, false);
}
BENCHMARK(BM_GameRunFrameHundredEnemies)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
