/*
 * Moves a bullet forward each frame and destroys its object once its lifetime or its remaining
 * distance runs out. The limits are tested after the move, so the last step may carry it slightly
 * past dist.
 */
#include "combat/weapon/BulletController.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

namespace game {

void BulletController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("speed", speed);
    fields.Read("lifeTime", lifeTime);
    fields.Read("dist", dist);
    fields.Read("isLocal", isLocal);
}

void BulletController::Awake() {
    node = &GetTransform();
    Reset();
}

void BulletController::Reset() {
    // Restarts the lifetime only; dist keeps what is left of it.
    spawnTime = platform::Time::GameTime();
}

void BulletController::Update() {
    const float step = speed * platform::Time::DeltaTime();
    if (platform::Transform* moved = node.Get(); moved != nullptr && speed != 0.0f) {
        if (isLocal) {
            moved->Translate(platform::Vector3::Forward() * step, false);
        } else {
            moved->SetPosition(moved->Position() + moved->Forward() * step);
        }
    }
    // With speed 100 and a 0.02 s frame the step is 2, so a dist of 3 becomes 1, then -1, and the
    // bullet ends after moving 4.
    dist -= step;
    if (platform::Time::GameTime() > spawnTime + lifeTime || dist < 0.0f) {
        platform::Object::Destroy(&GetGameObject());
    }
}

}  // namespace game
