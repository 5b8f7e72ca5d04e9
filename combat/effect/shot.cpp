/*
 * Draws the aiming ray each frame and, on the frame the space key goes down, casts the same ray to
 * push what it meets.
 */
#include "combat/effect/shot.h"

#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/DebugDraw.h"

namespace game {

void shot::ReadFields(const platform::FieldReader& fields) {
    fields.Read("Power", Power);
    fields.Read("Range", Range);
}

void shot::Update() {
    const platform::Vector3 forward = GetTransform().Forward();
    platform::DebugDraw::DrawRay(GetTransform().Position(), forward * Range, platform::Color(1.0f, 0.0f, 0.0f, 1.0f));
    if (!platform::Input::GetKeyDown(platform::Key::Space)) {
        return;
    }
    platform::RaycastHit hit;
    if (!platform::Physics::Raycast(GetTransform().Position(), forward, Range, platform::Physics::kDefaultRaycastLayers, hit)) {
        return;
    }
    // Only the one reported hit is looked at, so a struck collider without the tag ends the
    // attempt.
    if (hit.collider == nullptr || !hit.collider->CompareTag("Box")) {
        return;
    }
    platform::Log::Info(hit.collider->Name());
    // A tagged collider without a rigid body is logged but not pushed.
    if (hit.rigidbody != nullptr) {
        // Applied at the struck point, so an off-centre hit also spins the body.
        hit.rigidbody->AddForceAtPosition(forward * Power, hit.point);
    }
}

}  // namespace game
