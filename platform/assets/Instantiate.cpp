/*
 * Turns JSON templates into live objects in two passes. The first creates the objects and
 * components and queues each component's JSON entry; the second hands those entries to the
 * components, so a field can refer to an object built after it. BuildNode and BuildTemplate call
 * each other to follow nested templates, and each template is the root for its own references.
 * Both passes run between the scene's BeginConstruction and EndConstruction.
 */
#include "platform/assets/Instantiate.h"

#include "platform/assets/ComponentRegistry.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"

#include <deque>
#include <vector>

namespace platform {
namespace {

// The outermost template has depth 0 and the test is depth > 16, so levels 0 to 16 build and level
// 17 is refused.
constexpr int kMaxTemplateDepth = 16;

// Borrowed pointers only: fields points into a prefab's JSON and source into the builder's
// sources, so both must stay in place until ReadAllFields has run.
struct PendingFields {
    Component*          component;
    const Json*         fields;
    GameObject*         templateRoot;
    const std::string*  source;
};

// Builds one template tree; fields wait until everything exists so references resolve.
class TreeBuilder {
public:
    explicit            TreeBuilder(Scene& target) : scene(target) {}

    GameObject*         BuildTemplate(const Json& tree, const std::string& path, Transform* parent,
                                      const Json* overrides, int depth);
    void                ReadAllFields();

private:
    GameObject*         BuildNode(const Json& node, Transform* parent, GameObject* templateRoot,
                                  const std::string& source, int depth);
    void                ApplyObjectSettings(GameObject& object, const Json& node, const std::string& source);
    void                AddComponents(GameObject& object, const Json& node, GameObject& templateRoot,
                                      const std::string& source);

    Scene&              scene;
    std::vector<PendingFields> pending;
    std::deque<std::string> sources;    // stable storage for template names used in messages
    std::vector<PrefabRef> keepAlive;
};

// Returns false for a missing key and for a malformed one, but logs only the second; out is
// untouched in both cases, so the caller leaves the transform as it was.
bool ReadVector(const Json& node, const char* key, Vector3& out) {
    const auto found = node.find(key);
    if (found == node.end()) {
        return false;
    }
    if (!found->is_array() || found->size() != 3 || !(*found)[0].is_number() || !(*found)[1].is_number() ||
        !(*found)[2].is_number()) {
        Log::Errorf("Template object '{}': '{}' should be [x, y, z]", node.value("name", "?"), key);
        return false;
    }
    out = Vector3((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>());
    return true;
}

// Changes only what the node mentions. That lets it run twice on a nested template's root: once
// with the template's own node, then with the node that referred to it.
void TreeBuilder::ApplyObjectSettings(GameObject& object, const Json& node, const std::string& source) {
    if (const auto name = node.find("name"); name != node.end() && name->is_string()) {
        object.SetName(name->get<std::string>());
    }
    if (const auto tag = node.find("tag"); tag != node.end() && tag->is_string()) {
        object.SetTag(tag->get<std::string>());
    }
    if (const auto layer = node.find("layer"); layer != node.end()) {
        // -1 is out of range, so a value that is neither an integer nor a string ends in the error
        // below; 2.0 counts as a float and is refused too.
        int number = -1;
        if (layer->is_number_integer()) {
            number = layer->get<int>();
        } else if (layer->is_string()) {
            number = LayerMask::NameToLayer(layer->get<std::string>());
        }
        if (number >= 0 && number < LayerMask::kLayerCount) {
            object.SetLayer(number);
        } else {
            Log::Errorf("Template '{}': object '{}' has unknown layer {}", source, object.Name(), layer->dump());
        }
    }
    if (const auto active = node.find("active"); active != node.end() && active->is_boolean()) {
        object.SetActive(active->get<bool>());
    }
    Transform& placement = object.GetTransform();
    Vector3 value;
    if (ReadVector(node, "position", value)) {
        placement.SetLocalPosition(value);
    }
    if (ReadVector(node, "rotation", value)) {
        placement.SetLocalEulerAngles(value);
    }
    if (ReadVector(node, "scale", value)) {
        placement.SetLocalScale(value);
    }
}

void TreeBuilder::AddComponents(GameObject& object, const Json& node, GameObject& templateRoot,
                                const std::string& source) {
    const auto list = node.find("components");
    if (list == node.end()) {
        return;
    }
    if (!list->is_array()) {
        Log::Errorf("Template '{}': 'components' of '{}' should be a list", source, object.Name());
        return;
    }
    for (const Json& entry : *list) {
        const auto type = entry.find("type");
        if (!entry.is_object() || type == entry.end() || !type->is_string()) {
            Log::Errorf("Template '{}': a component of '{}' has no type", source, object.Name());
            continue;
        }
        std::unique_ptr<Component> component = ComponentRegistry::Create(type->get<std::string>());
        if (!component) {
            Log::Errorf("Template '{}': object '{}' skips component '{}'", source, object.Name(), type->get<std::string>());
            continue;
        }
        Component& added = object.AddComponent(std::move(component));
        if (const auto enabled = entry.find("enabled"); enabled != entry.end() && enabled->is_boolean()) {
            added.SetEnabled(enabled->get<bool>());
        }
        // Reading the fields now would be too early, as later siblings and children do not exist
        // yet.
        pending.push_back(PendingFields{&added, &entry, &templateRoot, &source});
    }
}

// A null templateRoot marks the top node of a template, which then becomes the root its
// descendants' references resolve against. Returns null, after logging, when the node gives no
// object.
GameObject* TreeBuilder::BuildNode(const Json& node, Transform* parent, GameObject* templateRoot,
                                   const std::string& source, int depth) {
    if (!node.is_object()) {
        Log::Errorf("Template '{}': an object entry is not a JSON object", source);
        return nullptr;
    }
    if (const auto nested = node.find("template"); nested != node.end()) {
        const PrefabRef prefab = nested->is_string() ? Resources::LoadPrefab(nested->get<std::string>()) : nullptr;
        if (!prefab) {
            Log::Errorf("Template '{}': nested template {} not found", source, nested->dump());
            return nullptr;
        }
        // Holds the prefab as long as the builder lives; the pending entries point into its JSON,
        // and the resource cache may drop its own reference meanwhile.
        keepAlive.push_back(prefab);
        return BuildTemplate(prefab->Root(), prefab->Path(), parent, &node, depth + 1);
    }
    GameObject& object = scene.CreateObject("GameObject", parent);
    GameObject& root = templateRoot != nullptr ? *templateRoot : object;
    ApplyObjectSettings(object, node, source);
    AddComponents(object, node, root, source);
    if (const auto children = node.find("children"); children != node.end() && children->is_array()) {
        for (const Json& child : *children) {
            // The result is ignored: a child that fails is logged and its siblings are still
            // built. Depth stays the same because only nested templates count.
            BuildNode(child, &object.GetTransform(), &root, source, depth);
        }
    }
    return &object;
}

GameObject* TreeBuilder::BuildTemplate(const Json& tree, const std::string& path, Transform* parent,
                                       const Json* overrides, int depth) {
    if (depth > kMaxTemplateDepth) {
        Log::Errorf("Template '{}' nests too deeply (a template that contains itself?)", path);
        return nullptr;
    }
    // A deque keeps references to its elements valid as it grows at the end; a vector would move
    // the strings and break the source pointers in pending.
    const std::string& source = sources.emplace_back(path);
    GameObject* object = BuildNode(tree, parent, nullptr, source, depth);
    // Overrides go on after the nested tree is built, so they win: { "template":
    // "Model/Weapon/y1h", "name": "Weapon" } renames the root to Weapon and keeps the template's
    // values for the keys it omits.
    if (object != nullptr && overrides != nullptr) {
        Json placement = *overrides;
        placement.erase("template");
        placement.erase("components");
        placement.erase("children");
        ApplyObjectSettings(*object, placement, source);
    }
    return object;
}

void TreeBuilder::ReadAllFields() {
    // Queue order puts an object's components before those of its children.
    for (const PendingFields& entry : pending) {
        entry.component->ReadFields(FieldReader(*entry.fields, *entry.templateRoot, *entry.source));
    }
}

GameObject* Build(const Prefab& prefab, Scene& scene, Transform* parent,
                  const std::function<void(GameObject&)>& place) {
    scene.BeginConstruction();
    TreeBuilder builder(scene);
    // Built without a parent, so the template's placement is first set at the top level; attaching
    // with true below keeps it as the world placement.
    GameObject* root = builder.BuildTemplate(prefab.Root(), prefab.Path(), nullptr, nullptr, 0);
    if (root == nullptr) {
        scene.EndConstruction({});
        return nullptr;
    }
    builder.ReadAllFields();
    if (parent != nullptr) {
        root->GetTransform().SetParent(parent, true);
    }
    // Runs after attaching, so the position and rotation given by the caller are the last ones
    // set.
    if (place) {
        place(*root);
    }
    scene.EndConstruction({root});
    return root;
}

Scene& TargetScene(Transform* parent) {
    return parent != nullptr ? parent->GetGameObject().GetScene() : Engine::Current().ActiveScene();
}

}  // namespace

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return Build(prefab, TargetScene(parent), parent, nullptr);
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    return Build(prefab, TargetScene(parent), parent, [&](GameObject& root) {
        root.GetTransform().SetPositionAndRotation(position, rotation);
    });
}

GameObject* InstantiateInScene(const Prefab& prefab, Scene& scene) {
    return Build(prefab, scene, nullptr, nullptr);
}

void BuildSceneFromTemplate(Scene& scene, const Prefab& sceneTemplate) {
    const auto objects = sceneTemplate.Root().find("objects");
    if (objects == sceneTemplate.Root().end() || !objects->is_array()) {
        Log::Errorf("Scene template '{}' has no 'objects' list", sceneTemplate.Path());
        return;
    }
    // Scene objects may refer to each other by {"find": ...}; build all, then read all fields.
    scene.BeginConstruction();
    TreeBuilder builder(scene);
    std::vector<GameObject*> roots;
    for (const Json& node : *objects) {
        // Each entry is built as a template of its own, so a "ref" starts from that entry's root,
        // not from the scene. An entry that fails is left out of roots.
        if (GameObject* root = builder.BuildTemplate(node, sceneTemplate.Path(), nullptr, nullptr, 0)) {
            roots.push_back(root);
        }
    }
    builder.ReadAllFields();
    scene.EndConstruction(roots);
}

}  // namespace platform
