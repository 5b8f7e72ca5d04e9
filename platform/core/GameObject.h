/*
 * Keeps one scene node's identity, activity flag and owned components, and finds components by
 * type. The lookups cast through the component list and pass over entries marked destroyed, so a
 * component can still be in the list yet no longer be found. Searches reach other objects through
 * the Transform: down through its children or up through its parents. The pointers they return own
 * nothing. The Component templates at the end stand here because they need the full GameObject
 * definition.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class Scene;

// A named node of a scene with its components. Made by Scene::CreateObject or by instantiating
// a template; the scene owns it.
class GameObject final : public Object {
public:
                        GameObject(Scene& scene, std::string name);
                        ~GameObject() override;

    const std::string&  Name() const { return name; }
    void                SetName(std::string value) { name = std::move(value); }
    const std::string&  Tag() const { return tag; }
    void                SetTag(std::string value) { tag = std::move(value); }
    bool                CompareTag(std::string_view value) const { return tag == value; }
    int                 Layer() const { return layer; }
    void                SetLayer(int value) { layer = value; }

    bool                ActiveSelf() const { return activeSelf; }
    bool                ActiveInHierarchy() const;
    void                SetActive(bool value);

    // Dereferenced without a check, so the object must have its Transform before anyone calls
    // this; Scene::CreateObject relies on it right after construction.
    Transform&          GetTransform() const { return *transform; }
    Scene&              GetScene() const { return *scene; }

    template <typename T, typename... Args>
    T&                  AddComponent(Args&&... args) {
                            static_assert(std::is_base_of_v<Component, T>);
                            // T cannot be deduced from a unique_ptr argument, so this inner call
                            // picks the non-template overload below and does not recurse.
                            return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
                        }
    // Takes ownership of the component; the reference returned is only a view of it.
    Component&          AddComponent(std::unique_ptr<Component> component);

    template <typename T> T* GetComponent() const;
    template <typename T> std::vector<T*> GetComponents() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The search starts at this object, so its own component wins over a parent's. Activity is not
    // checked on the way up.
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Changes whenever a component is added or removed, so what was found among them can be kept.
    std::uint32_t       ComponentsVersion() const { return componentsVersion; }

    // Calls the named message on every component of this object that answers it. Returns false
    // (and logs) when nothing answered, or when the object is inactive.
    bool                SendMessage(std::string_view message, const MessageArg& arg = {}) const;
    bool                HasMessageReceiver(std::string_view message) const;

    // Searches the loaded scenes' active objects by name or by path ("Canvas/Panel").
    static GameObject*  Find(std::string_view nameOrPath);
    static GameObject*  FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    // Scene rewrites the scene pointer and slot when an object changes hands, and Transform
    // reports activity changes after reparenting.
    friend class Scene;
    friend class Transform;
    friend class Engine;

    // Runs Awake/OnEnable or OnDisable on the subtree after its activity in the hierarchy changed.
    void                HierarchyActivityChanged(bool wasActive);
    // Scene::EndConstruction calls this with true for each active root once the outermost batch
    // closes.
    void                ApplyActivation(bool nowActive);
    void                RemoveComponent(Component& component);
    // Shared walk behind both child searches; it appends to found, so one vector serves the whole
    // recursion.
    template <typename T> void CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;

    // Not owned. Scene::Adopt repoints it when the object moves to another scene.
    Scene*              scene;
    std::string         name;
    std::string         tag = "Untagged";
    int                 layer = 0;
    bool                activeSelf = true;
    // Set while the object may still be in the scene's list; Scene::ObjectCount leaves such
    // objects out.
    bool                destroyed = false;
    // Scene::Release fills a freed slot with the last object and updates that object's value, so
    // do not keep a copy of it.
    std::size_t         slot = 0;           // index in the scene's object list
    // Scene::MoveSubtree compares components with this pointer to leave the Transform out when it
    // re-registers the others.
    Transform*          transform = nullptr;
    // Order matters: GetComponent returns the first match from the front.
    std::vector<std::unique_ptr<Component>> components;
    std::uint32_t       componentsVersion = 0;
};

template <typename T>
T* GameObject::GetComponent() const {
    for (const std::unique_ptr<Component>& component : components) {
        // dynamic_cast lets T be a base class or an interface, so asking for a base also finds
        // components derived from it.
        if (T* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed) {
            return typed;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const std::unique_ptr<Component>& component : components) {
        if (T* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed) {
            found.push_back(typed);
        }
    }
    return found;
}

template <typename T>
void GameObject::CollectInChildren(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    // Returning here also skips all descendants, which cannot be active in the hierarchy below an
    // inactive object.
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    // Own components come before the children's, so results are in depth-first order with parents
    // first.
    for (const std::unique_ptr<Component>& component : components) {
        if (T* typed = dynamic_cast<T*>(component.get()); typed != nullptr && !component->destroyed) {
            found.push_back(typed);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const Transform* child : transform->Children()) {
        child->GetGameObject().CollectInChildren(found, includeInactive, firstOnly);
        // Stops the siblings from being searched once a deeper call has found the single match.
        if (firstOnly && !found.empty()) {
            return;
        }
    }
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    // With firstOnly set the vector holds at most one entry.
    return found.empty() ? nullptr : found.front();
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* node = transform; node != nullptr; node = node->Parent()) {
        if (T* found = node->GetGameObject().GetComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

// Component's typed lookups forward to its object.
template <typename T> T* Component::GetComponent() const { return owner->GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <typename T> T* Component::GetComponentInParent() const { return owner->GetComponentInParent<T>(); }

}  // namespace platform
