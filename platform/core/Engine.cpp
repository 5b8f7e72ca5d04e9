/*
 * Drives frames over two scenes, the persistent one and the active one, and carries out object
 * destruction and scene changes. RunFrame reads the clock, updates the time state, then walks the
 * scenes' component lists by index, because hooks may add components during a walk. Destroy and
 * LoadScene queue their work for the end of the frame, while the Immediate variants act at once.
 * Engines nest: the constructor remembers the engine that was current and the destructor restores
 * it, so they must be destroyed in reverse order of creation.
 */
#include "platform/core/Engine.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"

#include <cassert>
#include <cmath>

namespace platform {
namespace {

Engine* currentEngine = nullptr;
// Slack for the accumulator test, so a sum that rounding leaves just under a full step still
// counts as one.
constexpr double kStepEpsilon = 1e-7;

}  // namespace

Engine::Engine(Settings engineSettings, std::unique_ptr<Clock> engineClock)
    : settings(engineSettings),
      clock(std::move(engineClock)),
      persistentScene("DontDestroyOnLoad", -1),
      activeScene(std::make_unique<Scene>("Untitled", -1)),
      previous(currentEngine) {
    // manualClock is set only here, so RunFrame advances the engine's own clock and merely reads
    // one the caller supplied.
    if (!clock) {
        auto manual = std::make_unique<ManualClock>();
        manualClock = manual.get();
        clock = std::move(manual);
    }
    lastClockReading = clock->Now();
    startClockReading = lastClockReading;
    time.fixedDeltaTime = settings.fixedDeltaTime;
    if (settings.seed) {
        Random::InitState(*settings.seed);
    }
    currentEngine = this;
    Time::Bind(&time);
}

Engine::~Engine() {
    // Objects go while the systems still exist and before currentEngine is restored, because
    // OnDestroy and SceneUnloading may reach for either.
    routines.StopEverything();
    UnloadActiveScene();
    // A copy, because destroying a root takes it out of the scene's list.
    const std::vector<GameObject*> kept = persistentScene.RootObjects();
    for (GameObject* root : kept) {
        DestroyGameObject(*root);
    }
    // One by one, so a system's destructor that looks up another finds only the living ones.
    for (std::unique_ptr<EngineSystem>& system : systems) {
        // The previous system's destructor may have cached a pointer to the one about to go, so
        // the lookups are emptied before each reset.
        systemLookups.clear();
        system.reset();
    }
    systemLookups.clear();
    systems.clear();
    currentEngine = previous;
    Time::Bind(previous != nullptr ? &previous->time : nullptr);
}

Engine& Engine::Current() {
    assert(currentEngine != nullptr && "no engine is running");
    return *currentEngine;
}

Engine* Engine::CurrentOrNull() {
    return currentEngine;
}

void Engine::RunFrame() {
    if (manualClock != nullptr) {
        manualClock->Advance(1.0 / settings.frameRate);
    }
    const double now = clock->Now();
    time.BeginFrame(now - lastClockReading, now - startClockReading);
    lastClockReading = now;

    for (const std::unique_ptr<EngineSystem>& system : systems) {
        system->PollInput();
    }
    // Frame hooks skip components that have not started. This call lets waiting ones take part in
    // the fixed steps, and the one after the steps lets components created there receive Update in
    // the same frame.
    StartPending();
    RunFixedSteps();
    StartPending();
    ForEachLiveComponent([](Component& component) { component.Update(); });
    routines.Tick(RoutinePhase::Update);
    ForEachLiveComponent([](Component& component) { component.LateUpdate(); });
    for (const std::unique_ptr<EngineSystem>& system : systems) {
        system->Render();
    }
    routines.Tick(RoutinePhase::EndOfFrame);
    ProcessDestroys();
    // Compaction waits until the frame's walks are over, since they address components by index.
    persistentScene.CompactComponents();
    activeScene->CompactComponents();
    if (pendingScene) {
        const int index = *pendingScene;
        // Cleared before the load, so a LoadScene call made while the new scene is being built
        // stays pending for the next frame.
        pendingScene.reset();
        LoadSceneImmediate(index);
    }
}

void Engine::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
    }
}

// Measures the clock, not game time. On the manual clock at 60 frames per second, 0.5 seconds
// takes 30 frames; zero or negative seconds run none.
int Engine::RunFor(double seconds) {
    const double start = clock->Now();
    int frames = 0;
    // A small margin keeps float steps from adding one frame too many.
    while (clock->Now() - start < seconds - 1e-9) {
        RunFrame();
        ++frames;
    }
    return frames;
}

bool Engine::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const double start = clock->Now();
    // The predicate is tested before the limit, so a condition met by the very last frame still
    // counts, and one that already holds runs no frame.
    while (!predicate()) {
        if (clock->Now() - start >= limitSeconds) {
            return false;
        }
        RunFrame();
    }
    return true;
}

void Engine::RunFixedSteps() {
    // With a step of 0.02 and frame deltas of 1/60, the first frame holds about 0.0167 and runs no
    // step; the second reaches about 0.0333, runs one and carries 0.0133 over.
    fixedAccumulator += time.deltaTime;
    // Caps the steps of one frame, rounding up: a maximum of 0.25 with a step of 0.1 allows 3.
    const int maxSteps = static_cast<int>(std::ceil(time.maximumDeltaTime / time.fixedDeltaTime));
    for (int step = 0; step < maxSteps && fixedAccumulator + kStepEpsilon >= time.fixedDeltaTime; ++step) {
        time.BeginFixedStep();
        ForEachLiveComponent([](Component& component) { component.FixedUpdate(); });
        for (const std::unique_ptr<EngineSystem>& system : systems) {
            system->FixedStep(time.fixedDeltaTime);
        }
        time.EndFixedStep();
        fixedAccumulator -= time.fixedDeltaTime;
    }
    if (fixedAccumulator > time.fixedDeltaTime) {
        fixedAccumulator = 0.0;  // dropped steps: a stall must not replay as a burst
    }
}

void Engine::StartPending() {
    // Start may add components; those start in the same pass.
    for (Scene* scene : {&persistentScene, activeScene.get()}) {
        for (std::size_t index = 0; index < scene->components.size(); ++index) {
            Component* component = scene->components[index];
            // Testing enabledCalled instead of enabled makes Start wait for OnEnable, so a
            // component on an inactive object stays pending until it is activated.
            if (component != nullptr && !component->started && component->enabledCalled && !component->destroyed) {
                component->RunStart();
            }
        }
    }
}

void Engine::ForEachLiveComponent(void (*call)(Component&)) {
    for (Scene* scene : {&persistentScene, activeScene.get()}) {
        // The count is taken up front, so components added during the walk wait for a later one;
        // the second bound covers a list that shrinks meanwhile.
        const std::size_t count = scene->components.size();
        for (std::size_t index = 0; index < count && index < scene->components.size(); ++index) {
            Component* component = scene->components[index];
            if (component != nullptr && component->started && component->enabledCalled && !component->destroyed &&
                component->WantsUpdate()) {
                call(*component);
            }
        }
    }
}

void Engine::ForEachAwakeComponent(const std::function<void(Component&)>& call) {
    for (Scene* scene : {&persistentScene, activeScene.get()}) {
        for (std::size_t index = 0; index < scene->components.size(); ++index) {
            Component* component = scene->components[index];
            // Neither started nor enabled is asked for, so a disabled component on an active
            // object still hears application events once it is awake.
            if (component != nullptr && component->awoken && !component->destroyed &&
                component->GetGameObject().ActiveInHierarchy()) {
                call(*component);
            }
        }
    }
}

void Engine::LoadScene(int buildIndex) {
    if (sceneTable.Get(buildIndex) == nullptr) {
        Log::Errorf("Scene with build index {} couldn't be loaded: it is not in the scene table", buildIndex);
        return;
    }
    // A later request in the same frame replaces an earlier one.
    pendingScene = buildIndex;
}

void Engine::LoadSceneImmediate(int buildIndex) {
    const SceneTable::Entry* entry = sceneTable.Get(buildIndex);
    if (entry == nullptr) {
        Log::Errorf("Scene with build index {} couldn't be loaded: it is not in the scene table", buildIndex);
        return;
    }
    // The entry was looked up first, so an unknown index leaves the loaded scene in place.
    UnloadActiveScene();
    activeScene = std::make_unique<Scene>(entry->name, buildIndex);
    if (entry->build) {
        // The new scene is already installed here, so build code that asks for ActiveScene gets
        // it. Systems hear of the scene only after it is built.
        entry->build(*activeScene);
    }
    ++scenesLoaded;
    for (const std::unique_ptr<EngineSystem>& system : systems) {
        system->SceneLoaded(*activeScene);
    }
}

void Engine::UnloadActiveScene() {
    if (!activeScene) {
        return;
    }
    // Systems are told while the scene's objects still exist, so they can still look at them.
    for (const std::unique_ptr<EngineSystem>& system : systems) {
        system->SceneUnloading(*activeScene);
    }
    const std::vector<GameObject*> roots = activeScene->RootObjects();
    for (GameObject* root : roots) {
        DestroyGameObject(*root);
    }
    activeScene.reset();
}

void Engine::Destroy(Object& object, float delay) {
    // A game object keeps a raw pointer to its transform and needs it for activity checks and
    // hierarchy walks, so the two can only go together.
    if (auto* placement = dynamic_cast<Transform*>(&object)) {
        Log::Errorf("Destroying the transform of '{}' is not allowed; destroy the game object", placement->Name());
        return;
    }
    object.MarkDestroyRequested();
    // The due time is in game time. A negative delay counts as zero, which makes the object due at
    // the next ProcessDestroys.
    pendingDestroys.push_back(PendingDestroy{Ref<Object>(&object), time.time + std::max(delay, 0.0f)});
}

void Engine::DestroyImmediate(Object& object) {
    if (dynamic_cast<Transform*>(&object) != nullptr) {
        Log::Error("Destroying a transform is not allowed; destroy the game object");
        return;
    }
    DestroyNow(object);
}

void Engine::ProcessDestroys() {
    // OnDestroy may ask for more destroys; keep going until nothing due is left.
    bool progressed = true;
    while (progressed) {
        progressed = false;
        std::vector<PendingDestroy> waiting;
        std::vector<PendingDestroy> due;
        for (PendingDestroy& pending : pendingDestroys) {
            if (!pending.target) {
                continue;
            }
            (pending.dueTime <= time.time + 1e-5 ? due : waiting).push_back(std::move(pending));
        }
        // Stored before anything is destroyed, so requests made by OnDestroy join the live list
        // and are seen by the next pass instead of being overwritten.
        pendingDestroys = std::move(waiting);
        for (PendingDestroy& pending : due) {
            // Looked up again, because an earlier entry may have taken this object with it, as a
            // parent does with its children.
            if (Object* target = pending.target.Get()) {
                DestroyNow(*target);
                progressed = true;
            }
        }
    }
}

void Engine::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) {
        DestroyGameObject(*gameObject);
    } else if (auto* component = dynamic_cast<Component*>(&object)) {
        DestroyComponent(*component);
    }
}

void Engine::DestroyComponent(Component& component) {
    if (component.destroyed) {
        return;
    }
    // OnDisable runs before the destroyed flag is set, and the flag is set before OnDestroy, so a
    // hook that destroys this component again returns at the check above.
    component.RunDisable();
    component.destroyed = true;
    if (component.awoken) {
        component.OnDestroy();
    }
    // OnDisable could still start a routine, as the component counted as active then; it has to
    // stop before RemoveComponent frees its owner.
    routines.StopAll(&component);
    component.GetGameObject().RemoveComponent(component);
}

void Engine::DestroyGameObject(GameObject& root) {
    if (root.destroyed) {
        return;
    }
    // Runs OnDisable through the active part of the subtree while all its objects and links are
    // intact.
    if (root.ActiveInHierarchy()) {
        root.ApplyActivation(false);
    }
    std::vector<GameObject*> subtree;
    for (Transform* node : root.GetComponentsInChildren<Transform>(true)) {
        subtree.push_back(&node->GetGameObject());
    }
    // The whole subtree is flagged before the first OnDestroy, so a hook that destroys another
    // member of it returns at the check above.
    for (GameObject* object : subtree) {
        object->destroyed = true;
        object->MarkDestroyRequested();
    }
    for (GameObject* object : subtree) {
        for (std::size_t index = 0; index < object->components.size(); ++index) {
            Component& component = *object->components[index];
            if (component.destroyed) {
                continue;
            }
            component.destroyed = true;
            // The transform is marked awake by the GameObject constructor without any hook having
            // run, so it gets no OnDestroy either.
            if (component.awoken && &component != object->transform) {
                component.OnDestroy();
            }
            routines.StopAll(&component);
        }
    }
    // Only the root is unlinked from what survives, either its parent or the scene's root list.
    Transform& placement = root.GetTransform();
    if (Transform* parent = placement.Parent()) {
        parent->RemoveChild(&placement);
        placement.parent = nullptr;
    } else {
        root.GetScene().RemoveRoot(root);
    }
    std::vector<std::unique_ptr<GameObject>> released;
    for (GameObject* object : subtree) {
        Scene& owner = object->GetScene();
        for (const std::unique_ptr<Component>& component : object->components) {
            // Transforms are placed in their object without being registered with the scene, so
            // there is nothing to unregister.
            if (component.get() != object->transform) {
                owner.UnregisterComponent(*component);
            }
        }
        // Ownership is collected here and dropped after the loop, so no object is freed while
        // others are still being read.
        released.push_back(owner.Release(*object));
    }
    // Everything in the subtree goes together, so no dangling parent or child links survive.
    released.clear();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    if (object.GetTransform().Parent() != nullptr) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (&object.GetScene() == &persistentScene) {
        return;
    }
    // Must come before MoveSubtree, while GetScene still returns the scene whose root list holds
    // the object.
    object.GetScene().RemoveRoot(object);
    persistentScene.MoveSubtree(object);
    persistentScene.AddRoot(object);
}

void Engine::SendApplicationPause(bool paused) {
    ForEachAwakeComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    ForEachAwakeComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SendApplicationQuit() {
    ForEachAwakeComponent([](Component& component) { component.OnApplicationQuit(); });
}

}  // namespace platform
