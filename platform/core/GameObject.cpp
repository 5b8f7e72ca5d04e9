/*
 * Holds an object's components and turns changes of activity into lifecycle hooks. SetActive flips
 * the object's own flag, and ApplyActivation then walks its components and children; AddComponent
 * applies the same steps to a single new component. While the scene's constructionDepth is not
 * zero, neither path runs hooks, so objects can be assembled first. Messages are matched by
 * handler name on this object alone, while the static finders search the active scene and then the
 * persistent one.
 */
#include "platform/core/GameObject.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {

GameObject::GameObject(Scene& owningScene, std::string objectName)
    : scene(&owningScene), name(std::move(objectName)) {
    // The transform bypasses AddComponent, so its owner is set by hand, and its flags mark it as
    // past Awake and Start.
    auto placement = std::make_unique<Transform>();
    placement->owner = this;
    placement->awoken = true;
    placement->started = true;
    transform = placement.get();
    components.push_back(std::move(placement));
}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the object inactive, whatever its own flag says.
    for (const Transform* node = transform; node != nullptr; node = node->Parent()) {
        if (!node->GetGameObject().activeSelf) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) {
        return;
    }
    // Read before the flag changes. Under an inactive parent both readings are false, so
    // SetActive(true) stores the flag and runs no hook.
    const bool wasActive = ActiveInHierarchy();
    activeSelf = value;
    HierarchyActivityChanged(wasActive);
}

void GameObject::HierarchyActivityChanged(bool wasActive) {
    const bool nowActive = ActiveInHierarchy();
    if (nowActive != wasActive && scene->constructionDepth == 0) {
        ApplyActivation(nowActive);
    }
}

void GameObject::ApplyActivation(bool nowActive) {
    // Components may add components or change activity while we walk: index, and re-check.
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.destroyed || &component == transform) {
            continue;
        }
        // An earlier component's hook may have switched the object off again; the remaining ones
        // must then be neither awoken nor enabled.
        if (nowActive && ActiveInHierarchy()) {
            component.RunAwake();
            // Awake runs even for a disabled component; only OnEnable depends on the flag.
            // Activity is tested again because Awake itself may have changed it.
            if (component.enabled && ActiveInHierarchy()) {
                component.RunEnable();
            }
        } else if (!nowActive) {
            component.RunDisable();
        }
    }
    // A copy, since hooks may reparent children during the walk.
    const std::vector<Transform*> children = transform->Children();
    for (Transform* child : children) {
        GameObject& childObject = child->GetGameObject();
        // A child that is switched off itself was inactive before and stays so, which means its
        // whole branch needs no hooks.
        if (childObject.activeSelf && !childObject.destroyed) {
            childObject.ApplyActivation(nowActive);
        }
    }
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Taken before the move below empties the pointer.
    Component& added = *component;
    added.owner = this;
    components.push_back(std::move(component));
    ++componentsVersion;
    // Owner, list entry and registration are all in place before Awake runs, so the hook can
    // already use the object.
    scene->RegisterComponent(added);
    if (scene->constructionDepth == 0 && ActiveInHierarchy()) {
        added.RunAwake();
        if (added.enabled && ActiveInHierarchy()) {
            added.RunEnable();
        }
    }
    return added;
}

void GameObject::RemoveComponent(Component& component) {
    // Unregistered first, because the erase below frees the component.
    scene->UnregisterComponent(component);
    std::erase_if(components, [&component](const std::unique_ptr<Component>& held) { return held.get() == &component; });
    ++componentsVersion;
}

bool GameObject::HasMessageReceiver(std::string_view message) const {
    return std::any_of(components.begin(), components.end(), [message](const std::unique_ptr<Component>& component) {
        return std::any_of(component->messages.begin(), component->messages.end(),
                           [message](const auto& entry) { return entry.first == message; });
    });
}

bool GameObject::SendMessage(std::string_view message, const MessageArg& arg) const {
    if (!ActiveInHierarchy()) {
        Log::Warningf("SendMessage {} to inactive object '{}' ignored", message, name);
        return false;
    }
    bool answered = false;
    for (std::size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.destroyed) {
            continue;
        }
        // Copy: a handler may register more messages while it runs.
        const auto handlers = component.messages;
        for (const auto& [handlerName, handler] : handlers) {
            // The loop does not stop at a match: each handler registered under the name runs,
            // across all components that are not destroyed.
            if (handlerName == message) {
                handler(arg);
                answered = true;
            }
        }
    }
    if (!answered) {
        Log::Warningf("SendMessage {} has no receiver on '{}'", message, name);
    }
    return answered;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    Engine& engine = Engine::Current();
    if (GameObject* found = engine.ActiveScene().Find(nameOrPath)) {
        return found;
    }
    return engine.PersistentScene().Find(nameOrPath);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view wanted) {
    Engine& engine = Engine::Current();
    std::vector<GameObject*> found;
    for (const Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->RootObjects()) {
            for (Transform* node : root->GetComponentsInChildren<Transform>()) {
                if (node->CompareTag(wanted)) {
                    found.push_back(&node->GetGameObject());
                }
            }
        }
    }
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view wanted) {
    // The list starts with the active scene, so a match there wins over a persistent one.
    const std::vector<GameObject*> found = FindGameObjectsWithTag(wanted);
    return found.empty() ? nullptr : found.front();
}

}  // namespace platform
