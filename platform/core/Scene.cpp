/*
 * Owns game objects in an unordered list and keeps two ordered views beside it: the roots and the
 * registered components. Objects and components store their own slot, which makes removal possible
 * without a search but means every move must update the slot. CreateObject makes each object a
 * root first and reparents it afterwards. Moving a subtree passes ownership and component
 * registration from one scene to the other, object by object, while the root lists are left to the
 * caller.
 */
#include "platform/core/Scene.h"

#include <algorithm>

namespace platform {
namespace {

// Depth-first search in sibling order. Checking ActiveSelf is enough because an inactive node cuts
// off its whole branch.
GameObject* FindActiveByName(const std::vector<Transform*>& nodes, std::string_view wanted) {
    for (Transform* node : nodes) {
        GameObject& object = node->GetGameObject();
        if (!object.ActiveSelf()) {
            continue;
        }
        if (object.Name() == wanted) {
            return &object;
        }
        if (GameObject* found = FindActiveByName(node->Children(), wanted)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Scene::Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string objectName) {
    auto object = std::make_unique<GameObject>(*this, std::move(objectName));
    // The object lives on the heap, so this reference survives moving the unique_ptr into the
    // list.
    GameObject& created = *object;
    Adopt(std::move(object));
    AddRoot(created);
    return created;
}

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    GameObject& created = CreateObject(std::move(objectName));
    if (parent != nullptr) {
        // Passing false keeps the new object's local pose, so it sits relative to the parent.
        created.GetTransform().SetParent(parent, false);
    }
    return created;
}

std::size_t Scene::ObjectCount() const {
    return static_cast<std::size_t>(std::count_if(objects.begin(), objects.end(),
                                                  [](const std::unique_ptr<GameObject>& object) { return !object->destroyed; }));
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    std::string_view path = nameOrPath;
    // A leading slash is dropped, so "/Canvas" searches just like "Canvas", at any depth.
    if (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    const std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        std::vector<Transform*> rootNodes;
        for (GameObject* root : roots) {
            rootNodes.push_back(&root->GetTransform());
        }
        return FindActiveByName(rootNodes, path);
    }
    // "Canvas/Panel/Button" splits into the root "Canvas" and the rest "Panel/Button". Other roots
    // of the same name are still tried if the first has no active match.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->Name() != rootName || !root->ActiveSelf()) {
            continue;
        }
        if (Transform* found = root->GetTransform().Find(path.substr(slash + 1))) {
            // Transform::Find ignores activity, so the whole chain is checked here.
            if (found->GetGameObject().ActiveInHierarchy()) {
                return &found->GetGameObject();
            }
        }
    }
    return nullptr;
}

void Scene::EndConstruction(const std::vector<GameObject*>& newRoots) {
    // Batches nest. Only the list given to the outermost call is used to wake objects, so it must
    // cover what the inner batches built.
    --constructionDepth;
    if (constructionDepth > 0) {
        return;
    }
    for (GameObject* root : newRoots) {
        if (root->ActiveInHierarchy()) {
            root->ApplyActivation(true);
        }
    }
}

void Scene::AddRoot(GameObject& object) {
    roots.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
    std::erase(roots, &object);
}

int Scene::RootIndex(const GameObject& object) const {
    const auto found = std::find(roots.begin(), roots.end(), &object);
    return found == roots.end() ? -1 : static_cast<int>(found - roots.begin());
}

void Scene::SetRootIndex(GameObject& object, int index) {
    RemoveRoot(object);
    // Clamped after the removal, so of three roots two remain and an index of 5 becomes 2, the
    // end.
    const int clamped = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + clamped, &object);
}

void Scene::RegisterComponent(Component& component) {
    component.slot = components.size();
    components.push_back(&component);
}

void Scene::UnregisterComponent(Component& component) {
    // Confirms the slot still holds this very component, so a second call or a stale slot cannot
    // clear another's entry.
    if (component.slot < components.size() && components[component.slot] == &component) {
        // Leaves a hole instead of erasing, so the slots of later components stay right until
        // CompactComponents runs.
        components[component.slot] = nullptr;
        componentsHaveHoles = true;
    }
}

void Scene::CompactComponents() {
    if (!componentsHaveHoles) {
        return;
    }
    // Erasing keeps the remaining components in their lifecycle order; each slot is then
    // renumbered to match.
    std::erase(components, nullptr);
    for (std::size_t index = 0; index < components.size(); ++index) {
        components[index]->slot = index;
    }
    componentsHaveHoles = false;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
    const std::size_t slot = object.slot;
    std::unique_ptr<GameObject> released = std::move(objects[slot]);
    // Fills the gap with the last object: releasing slot 1 of 4 moves the object from slot 3 to 1.
    // When the released object is itself last, its entry is already null and must not be touched.
    if (slot + 1 != objects.size()) {
        objects[slot] = std::move(objects.back());
        objects[slot]->slot = slot;
    }
    objects.pop_back();
    return released;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene = this;
    object->slot = objects.size();
    objects.push_back(std::move(object));
}

void Scene::MoveSubtree(GameObject& root) {
    Scene& from = *root.scene;
    if (&from == this) {
        return;
    }
    std::unique_ptr<GameObject> owned = from.Release(root);
    for (const std::unique_ptr<Component>& component : root.components) {
        if (component.get() != root.transform) {
            // Must come before RegisterComponent, which overwrites the slot that this call uses to
            // find the old entry.
            from.UnregisterComponent(*component);
            RegisterComponent(*component);
        }
    }
    Adopt(std::move(owned));
    // Each descendant is owned by the scene separately, so it needs its own transfer.
    for (Transform* child : root.GetTransform().Children()) {
        MoveSubtree(child->GetGameObject());
    }
}

}  // namespace platform
