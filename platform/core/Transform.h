#pragma once

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Placement in the hierarchy. Every game object has exactly one, created with it.
class Transform final : public Component {
public:
    // Local placement, relative to the parent.
    const Vector3&      LocalPosition() const { return localPosition; }
    const Quaternion&   LocalRotation() const { return localRotation; }
    const Vector3&      LocalScale() const { return localScale; }
    Vector3             LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void                SetLocalPosition(const Vector3& value) { localPosition = value; Touch(); }
    void                SetLocalRotation(const Quaternion& value) { localRotation = value.Normalized(); Touch(); }
    void                SetLocalScale(const Vector3& value) { localScale = value; Touch(); }
    void                SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // World placement.
    Vector3             Position() const;
    Quaternion          Rotation() const;
    Vector3             EulerAngles() const { return Rotation().EulerAngles(); }
    Vector3             LossyScale() const;
    void                SetPosition(const Vector3& world);
    void                SetRotation(const Quaternion& world);
    void                SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void                SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3             Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3             Right() const { return Rotation() * Vector3::Right(); }
    Vector3             Up() const { return Rotation() * Vector3::Up(); }
    void                SetForward(const Vector3& direction) { SetRotation(Quaternion::LookRotation(direction)); }

    void                LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());
    void                LookAt(const Transform& target, const Vector3& worldUp = Vector3::Up());
    void                Translate(const Vector3& delta, bool inWorldSpace = false);
    void                Rotate(const Vector3& eulerDegrees, bool inWorldSpace = false);
    void                RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    Vector3             TransformPoint(const Vector3& local) const;
    Vector3             InverseTransformPoint(const Vector3& world) const;
    Vector3             TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3             InverseTransformDirection(const Vector3& world) const;

    // Hierarchy.
    Transform*          Parent() const { return parent; }
    Transform&          Root();
    void                SetParent(Transform* newParent, bool worldPositionStays = true);
    int                 ChildCount() const { return static_cast<int>(children.size()); }
    Transform*          GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int                 GetSiblingIndex() const;
    void                SetSiblingIndex(int index);
    void                SetAsLastSibling();
    void                SetAsFirstSibling() { SetSiblingIndex(0); }
    // A child by name, or by a path of names ("RadarPanel/DotGroup").
    Transform*          Find(std::string_view path) const;
    bool                IsChildOf(const Transform& ancestor) const;
    void                DetachChildren();

    // Change stamps. Every change of a local placement or of a parent takes a new stamp, larger
    // than all before; whoever read a world placement and kept LatestChangeStamp() from then
    // knows it still holds while ChangedSince(that stamp) is false.
    static std::uint64_t LatestChangeStamp() { return latestStamp; }
    // Whether this transform or one of its ancestors changed after the stamp.
    bool                ChangedSince(std::uint64_t stamp) const;

    bool                WantsUpdate() const override { return false; }

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;

    Transform*          FindChildNamed(std::string_view name) const;
    void                RemoveChild(Transform* child);
    void                Touch() { changeStamp = ++latestStamp; }

    static inline std::uint64_t latestStamp = 0;

    Vector3             localPosition;
    Quaternion          localRotation;
    Vector3             localScale = Vector3::One();
    Transform*          parent = nullptr;
    std::vector<Transform*> children;
    std::uint64_t       changeStamp = 0;
};

}  // namespace platform
