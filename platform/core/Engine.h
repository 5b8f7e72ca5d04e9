#pragma once

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneTable.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

namespace platform {

struct EngineSettings {
    float               frameRate = 60.0f;        // frames per second of a manual-clock run
    float               fixedDeltaTime = 0.02f;
    std::optional<std::uint32_t> seed;            // seeds the shared random source
};

// The frame loop and the owner of the loaded scenes. One engine is current at a time; tests make
// their own. A frame, in order:
//   1. input (systems' PollInput)
//   2. fixed steps from the accumulator, each: FixedUpdate, systems' FixedStep (physics, then
//      trigger and collision callbacks)
//   3. Start for components that have not started, then Update
//   4. routines resumed
//   5. LateUpdate
//   6. render (systems' Render)
//   7. end-of-frame routines
//   8. deferred destroys, then a requested scene load
class Engine {
public:
    using Settings = EngineSettings;

    // With no clock given, the engine runs on a manual clock stepped one frame per RunFrame.
    explicit            Engine(Settings settings = {}, std::unique_ptr<Clock> clock = nullptr);
                        Engine(const Engine&) = delete;
    Engine&             operator=(const Engine&) = delete;
                        ~Engine();

    static Engine&      Current();
    static Engine*      CurrentOrNull();

    // Frames.
    void                RunFrame();
    void                RunFrames(int count);
    // Runs frames until at least the given real seconds have passed; returns frames run.
    int                 RunFor(double seconds);
    // Runs frames until the predicate holds or the real-time limit passes; true if it held.
    bool                RunUntil(const std::function<bool()>& predicate, double limitSeconds);
    TimeState&          GetTime() { return time; }
    const Settings&     GetSettings() const { return settings; }

    // Scenes.
    Scene&              ActiveScene() { return *activeScene; }
    Scene&              PersistentScene() { return persistentScene; }
    SceneTable&         Scenes() { return sceneTable; }
    // Loads at the end of the current frame, as a game expects.
    void                LoadScene(int buildIndex);
    // Loads now; for boot and tests.
    void                LoadSceneImmediate(int buildIndex);
    bool                IsSceneLoadPending() const { return pendingScene.has_value(); }
    int                 ScenesLoaded() const { return scenesLoaded; }

    // Objects.
    void                Destroy(Object& object, float delay);
    void                DestroyImmediate(Object& object);
    void                DontDestroyOnLoad(GameObject& object);

    RoutineScheduler&   Routines() { return routines; }

    // Platform services.
    template <typename T> T& AddSystem(std::unique_ptr<T> system) {
                            T& added = *system;
                            systems.push_back(std::move(system));
                            systemLookups.clear();
                            return added;
                        }
    template <typename T> T* GetSystem() const {
                            // Queries ask for their system on every call; remember the answer.
                            const std::type_info* wanted = &typeid(T);
                            for (const SystemLookup& lookup : systemLookups) {
                                if (lookup.type == wanted) {
                                    return static_cast<T*>(lookup.system);
                                }
                            }
                            T* found = nullptr;
                            for (const std::unique_ptr<EngineSystem>& system : systems) {
                                if (T* typed = dynamic_cast<T*>(system.get())) {
                                    found = typed;
                                    break;
                                }
                            }
                            systemLookups.push_back(SystemLookup{wanted, found});
                            return found;
                        }

    // Application events, sent to every component of the loaded scenes.
    void                SendApplicationPause(bool paused);
    void                SendApplicationFocus(bool focused);
    void                SendApplicationQuit();
    bool                QuitRequested() const { return quitRequested; }
    void                RequestQuit() { quitRequested = true; }

private:
    struct SystemLookup {
        const std::type_info* type = nullptr;
        void*           system = nullptr;          // a T* for typeid(T), or null when there is none
    };
    struct PendingDestroy {
        Ref<Object>     target;
        double          dueTime = 0.0;
    };

    void                StartPending();
    // Calls a frame hook on every started, enabled component of an active object.
    void                ForEachLiveComponent(void (*call)(Component&));
    void                ForEachAwakeComponent(const std::function<void(Component&)>& call);
    void                RunFixedSteps();
    void                ProcessDestroys();
    void                DestroyNow(Object& object);
    void                DestroyGameObject(GameObject& object);
    void                DestroyComponent(Component& component);
    void                UnloadActiveScene();

    Settings            settings;
    std::unique_ptr<Clock> clock;
    ManualClock*        manualClock = nullptr;
    double              lastClockReading = 0.0;
    double              startClockReading = 0.0;
    double              fixedAccumulator = 0.0;
    TimeState           time;
    RoutineScheduler    routines;
    Scene               persistentScene;
    std::unique_ptr<Scene> activeScene;
    SceneTable          sceneTable;
    std::optional<int>  pendingScene;
    int                 scenesLoaded = 0;
    std::vector<PendingDestroy> pendingDestroys;
    std::vector<std::unique_ptr<EngineSystem>> systems;
    mutable std::vector<SystemLookup> systemLookups;   // GetSystem answers; cleared by AddSystem
    Engine*             previous = nullptr;
    bool                quitRequested = false;
};

}  // namespace platform
