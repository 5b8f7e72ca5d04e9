/*
 * Builds a trigger sphere on its own object and gathers the physics reports in isOccupied. Update
 * copies that flag to isCollision, so readers see a value that changes only there.
 */
#include "stage/EnemyPoint.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace game {

void EnemyPoint::ReadFields(const platform::FieldReader& fields) {
    fields.Read("radius", radius);
}

void EnemyPoint::Awake() {
    platform::GameObject& marker = GetGameObject();
    marker.SetLayer(platform::LayerMask::NameToLayer("EnemyPoint"));
    platform::SphereCollider& sphere = marker.AddComponent<platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(radius);
    // Raising the centre by the radius rests the sphere on the marker: radius 2 covers heights 0
    // to 4.
    sphere.SetCenter({0.0f, radius, 0.0f});
    platform::Rigidbody& body = marker.AddComponent<platform::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
}

void EnemyPoint::OnTriggerEnter(platform::Collider&) {
    isOccupied = true;
}

// When one of two colliders leaves, the exit report clears the flag, and the other's next stay
// report sets it again.
void EnemyPoint::OnTriggerStay(platform::Collider&) {
    isOccupied = true;
}

void EnemyPoint::OnTriggerExit(platform::Collider&) {
    isOccupied = false;
}

void EnemyPoint::Update() {
    isCollision = isOccupied;
}

}  // namespace game
