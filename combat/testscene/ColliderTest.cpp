/*
 * Sweeps the object back and forth between -length and length on local x, while the trigger
 * callbacks keep a flag that Update checks after each move to decide whether to log.
 */
#include "combat/testscene/ColliderTest.h"

#include "platform/assets/FieldReader.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace game {

void ColliderTest::ReadFields(const platform::FieldReader& fields) {
    fields.Read("length", length);
    fields.Read("speed", speed);
}

void ColliderTest::OnTriggerEnter(platform::Collider&) {
    isCollision = true;
}

// Setting the flag again on stay matters with two overlapping colliders: when one leaves, its exit
// clears the flag although the other is still inside.
void ColliderTest::OnTriggerStay(platform::Collider&) {
    isCollision = true;
}

void ColliderTest::OnTriggerExit(platform::Collider&) {
    isCollision = false;
}

void ColliderTest::Update() {
    platform::Vector3 position = GetTransform().LocalPosition();
    position.x += direction * speed * platform::Time::DeltaTime();
    if (position.x >= length) {
        // Pinning to the end drops any overshoot before the direction flips.
        position.x = length;
        direction = -1.0f;
    } else if (position.x <= -length) {
        position.x = -length;
        direction = 1.0f;
    }
    GetTransform().SetLocalPosition(position);
    if (!isCollision) {
        platform::Log::Info(kNoCollisionText);
    }
}

}  // namespace game
