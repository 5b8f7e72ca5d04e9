/*
 * Handles one enemy's death: EnemyDead spawns the effect, reports the experience and shakes the
 * camera within the call, then starts a coroutine that owns the rest of the body's life. Both
 * coroutines end by destroying the game object, so this component goes with it.
 */
#include "stage/EnemyDeadDestroy.h"

#include "combat/effect/CameraShake.h"
#include "combat/run/PlayerAbilityMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "stage/NpcCharacter.h"

namespace game {

void EnemyDeadDestroy::ReadFields(const platform::FieldReader& fields) {
    fields.Read("effect", effect);
    fields.Read("isImmediately", isImmediately);
    fields.Read("sinkLength", sinkLength);
    fields.Read("sinkSpeed", sinkSpeed);
}

void EnemyDeadDestroy::EnemyDead(Character& character) {
    if (effect) {
        CustomMathf::Spawn<platform::Transform>(effect, GetTransform().Position());
    }
    if (const auto* enemy = dynamic_cast<const NpcCharacter*>(&character)) {
        PlayerAbilityMgr::EnemyDead(static_cast<float>(enemy->experience));
    }
    if (CameraShake* shake = CameraShake::Existing()) {
        shake->ShakeSmoot();
    }
    StartCoroutine(isImmediately ? DestroyAtEndOfFrame() : Sink());
}

platform::Routine EnemyDeadDestroy::DestroyAtEndOfFrame() {
    co_await platform::EndOfFrame{};
    platform::Object::Destroy(&GetGameObject());
}

platform::Routine EnemyDeadDestroy::Sink() {
    co_await platform::WaitForSeconds{kSinkDelay};
    platform::Transform& placement = GetTransform();
    // Read after the delay, so movement during those two seconds does not shorten the sink. With
    // the defaults the body drops 1 unit at 1 unit per second and is gone about 3 seconds after
    // death.
    const float startHeight = placement.Position().y;
    while (startHeight - placement.Position().y < sinkLength) {
        platform::Vector3 position = placement.Position();
        position.y -= platform::Time::DeltaTime() * sinkSpeed;
        placement.SetPosition(position);
        co_await platform::NextFrame{};
    }
    platform::Object::Destroy(&GetGameObject());
}

}  // namespace game
