#pragma once

#include "platform/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Owns a set of game objects: the loaded level, or the engine's keep-across-loads scene.
class Scene {
public:
                        Scene(std::string name, int buildIndex);
                        Scene(const Scene&) = delete;
    Scene&              operator=(const Scene&) = delete;
                        ~Scene();

    const std::string&  Name() const { return name; }
    int                 BuildIndex() const { return buildIndex; }

    // A new active root object with its Transform.
    GameObject&         CreateObject(std::string objectName);
    GameObject&         CreateObject(std::string objectName, Transform* parent);

    int                 RootCount() const { return static_cast<int>(roots.size()); }
    const std::vector<GameObject*>& RootObjects() const { return roots; }
    std::size_t         ObjectCount() const;
    // Active object by name, or by path from a root ("Canvas/Panel/Button").
    GameObject*         Find(std::string_view nameOrPath) const;
    template <typename T> T* FindObjectOfType(bool includeInactive = false) const;
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

    // While a batch is open, new components wait for EndConstruction before Awake runs, so a
    // template's fields are all read first.
    void                BeginConstruction() { ++constructionDepth; }
    // Closes the batch; once the outermost closes, the given roots wake (Awake, OnEnable).
    void                EndConstruction(const std::vector<GameObject*>& roots);

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class Component;

    void                AddRoot(GameObject& object);
    void                RemoveRoot(GameObject& object);
    int                 RootIndex(const GameObject& object) const;
    void                SetRootIndex(GameObject& object, int index);
    // Takes an object and its descendants (with their components) from the scene that owns them.
    void                MoveSubtree(GameObject& root);
    void                RegisterComponent(Component& component);
    void                UnregisterComponent(Component& component);
    std::unique_ptr<GameObject> Release(GameObject& object);
    void                Adopt(std::unique_ptr<GameObject> object);
    void                CompactComponents();

    std::string         name;
    int                 buildIndex;
    std::vector<std::unique_ptr<GameObject>> objects;    // unordered; roots keeps the order
    std::vector<GameObject*> roots;
    std::vector<Component*> components;                  // lifecycle order; null where removed
    bool                componentsHaveHoles = false;
    int                 constructionDepth = 0;
};

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) const {
    for (const GameObject* root : roots) {
        if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    for (const GameObject* root : roots) {
        const std::vector<T*> inRoot = root->GetComponentsInChildren<T>(includeInactive);
        found.insert(found.end(), inRoot.begin(), inRoot.end());
    }
    return found;
}

}  // namespace platform
