/*
 * Stores each node's pose relative to its parent and works out world values by walking up the
 * parent chain on demand. World setters convert back into the parent's space, store the local
 * value and call Touch. SetParent is the one place that relinks nodes: it keeps the parent's child
 * list, the scene's root list, scene ownership and activity in step. Sibling order is the order of
 * the parent's children, or of the scene's roots for a node without a parent.
 */
#include "platform/core/Transform.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// An axis scaled to nearly zero gives 0 instead of infinity, so inverse transforms stay finite,
// though that axis's coordinate is lost.
float SafeInverse(float value) {
    return std::fabs(value) < 1e-8f ? 0.0f : 1.0f / value;
}

Vector3 DivideScale(const Vector3& value, const Vector3& scale) {
    return Vector3(value.x * SafeInverse(scale.x), value.y * SafeInverse(scale.y), value.z * SafeInverse(scale.z));
}

}  // namespace

Vector3 Transform::Position() const {
    return parent != nullptr ? parent->TransformPoint(localPosition) : localPosition;
}

Quaternion Transform::Rotation() const {
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

Vector3 Transform::LossyScale() const {
    // Multiplies axis by axis and ignores rotation, so it is only approximate under rotated
    // parents with uneven scale.
    return parent != nullptr ? Vector3::Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local. Normalizing keeps rounding errors from building up
    // over repeated turns.
    localRotation = (parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * world : world).Normalized();
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    const Vector3 direction = worldTarget - Position();
    // Within about a millionth of a unit there is no usable direction, so the rotation is left
    // alone.
    if (direction.SqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
    LookAt(target.Position(), worldUp);
}

void Transform::Translate(const Vector3& delta, bool inWorldSpace) {
    SetPosition(Position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool inWorldSpace) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (inWorldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own.
        SetRotation(turn * Rotation());
    } else {
        SetLocalRotation(localRotation * turn);
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount so it keeps its
    // facing relative to the point.
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Scale, then rotate, then move. With position 1, scale 2 and no rotation, local x = 3 becomes
    // 1 + 6 = 7.
    const Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
    return parent != nullptr ? parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    // Undoes the outermost ancestor first, then this node in reverse order: x = 7 gives (7 - 1) /
    // 2 = 3.
    const Vector3 inParent = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return DivideScale(Quaternion::Inverse(localRotation) * (inParent - localPosition), localScale);
}

Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    // Uses rotation only, so the vector's length does not change with scale.
    return Quaternion::Inverse(Rotation()) * world;
}

bool Transform::ChangedSince(std::uint64_t stamp) const {
    // Ancestors count too, since their changes move this node in the world. A stamp equal to the
    // given one is not a change.
    for (const Transform* node = this; node != nullptr; node = node->parent) {
        if (node->changeStamp > stamp) {
            return true;
        }
    }
    return false;
}

Transform& Transform::Root() {
    Transform* top = this;
    while (top->parent != nullptr) {
        top = top->parent;
    }
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the node itself, so a transform counts as its own child; SetParent needs that to
    // refuse parenting a node to itself.
    for (const Transform* node = this; node != nullptr; node = node->parent) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent) {
        return;
    }
    if (newParent != nullptr && newParent->IsChildOf(*this)) {
        Log::Errorf("Cannot parent '{}' under its own descendant '{}'", Name(), newParent->Name());
        return;
    }
    // World values must be read before relinking, as they depend on the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    GameObject& self = GetGameObject();
    if (parent != nullptr) {
        parent->RemoveChild(this);
    } else {
        self.GetScene().RemoveRoot(self);
    }
    // Taken while parent still points at the old one, so it can be compared with the activity
    // under the new parent.
    const bool wasActive = self.ActiveInHierarchy();
    parent = newParent;
    Touch();
    if (newParent != nullptr) {
        newParent->children.push_back(this);
        Scene& targetScene = newParent->GetGameObject().GetScene();
        // Objects belong to the scene of their parent, so crossing scenes takes the whole subtree
        // along.
        if (&targetScene != &self.GetScene()) {
            targetScene.MoveSubtree(self);
        }
    } else {
        // A detached node stays in its current scene and becomes its last root.
        self.GetScene().AddRoot(self);
    }
    // Otherwise the local values stay as they are and the object moves with its new parent's
    // space.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // World scale 3 under a parent scaled by 2 gives a local scale of 1.5.
        localScale = parent != nullptr ? DivideScale(worldScale, parent->LossyScale()) : worldScale;
        Touch();
    }
    // Comes last because it can run component callbacks, which should see the finished hierarchy
    // and pose.
    self.HierarchyActivityChanged(wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        return nullptr;
    }
    return children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = parent != nullptr ? &parent->children : nullptr;
    if (siblings == nullptr) {
        return GetGameObject().GetScene().RootIndex(GetGameObject());
    }
    const auto found = std::find(siblings->begin(), siblings->end(), this);
    return static_cast<int>(found - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent == nullptr) {
        GetGameObject().GetScene().SetRootIndex(GetGameObject(), index);
        return;
    }
    std::vector<Transform*>& siblings = parent->children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts positions after removal: moving the first of three to 2 leaves two siblings
    // and puts it at the end.
    const std::size_t clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

void Transform::SetAsLastSibling() {
    // The count includes this node, so it is one past the last valid index and SetSiblingIndex
    // clamps it.
    SetSiblingIndex(parent != nullptr ? parent->ChildCount() : GetGameObject().GetScene().RootCount());
}

Transform* Transform::FindChildNamed(std::string_view name) const {
    for (Transform* child : children) {
        if (child->Name() == name) {
            return child;
        }
    }
    return nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty() && node != nullptr) {
        const std::size_t slash = path.find('/');
        // "Panel/Button" looks for "Panel" here, then "Button" below it. Without a slash, substr
        // takes the whole rest.
        const std::string_view part = path.substr(0, slash);
        // Takes the first child of that name and does not go back to try a later one if the rest
        // of the path fails.
        node = node->FindChildNamed(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path gives null, not this node.
    return const_cast<Transform*>(node == this ? nullptr : node);
}

void Transform::RemoveChild(Transform* child) {
    std::erase(children, child);
}

void Transform::DetachChildren() {
    while (!children.empty()) {
        // SetParent removes the child from this list, which is what ends the loop. Working from
        // the back adds the children to the scene's roots in reverse order.
        children.back()->SetParent(nullptr, true);
    }
}

}  // namespace platform
