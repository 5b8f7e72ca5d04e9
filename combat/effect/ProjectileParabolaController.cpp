/*
 * Moves a projectile along an arc and removes it some time after landing. One clock, time, serves
 * both phases: it measures the flight until Fly sets isStop, then restarts to measure the delay
 * before removal.
 */
#include "combat/effect/ProjectileParabolaController.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace game {

void ProjectileParabolaController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("offset", offset);
    fields.Read("deleteDelayTime", deleteDelayTime);
}

void ProjectileParabolaController::Awake() {
    myTransform = &GetTransform();
}

void ProjectileParabolaController::Update() {
    platform::Transform* node = myTransform.Get();
    if (node == nullptr) {
        return;
    }
    if (!isStop) {
        Fly(*node);
    } else if (time > deleteDelayTime) {
        platform::Object::Destroy(&GetGameObject());
    }
    time += platform::Time::DeltaTime();
}

void ProjectileParabolaController::Fly(platform::Transform& node) {
    const platform::Vector3 centre = (startPoint + endPoint) * 0.5f - platform::Vector3::Up() * offset;
    const float chord = (startPoint - endPoint).Magnitude();
    // The share of the flight done: a chord of 20 at speed 10 takes 2 s. Coinciding ends would
    // divide by zero, so they get 2, which lands at once.
    const float f = chord > 0.0f ? time * speed / chord : 2.0f;
    node.SetPosition(centre + platform::Vector3::Slerp(startPoint - centre, endPoint - centre, platform::Mathf::Clamp01(f)));
    if (f > 1.0f) {
        if (onFinish) {
            onFinish(endPoint);
        }
        // Restarted so that deleteDelayTime counts from the landing and not from the launch.
        time = 0.0f;
        isStop = true;
        node.SetPosition(node.Position() - platform::Vector3::Up() * kHideDepth);
    }
}

}  // namespace game
