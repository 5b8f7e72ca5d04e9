/*
 * Schedules the object's destruction from Awake, with the particle system's duration as the delay.
 */
#include "combat/effect/EffectTimeDestroy.h"

#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void EffectTimeDestroy::ReadFields(const platform::FieldReader& fields) {
    fields.Read("particle", particle);
}

void EffectTimeDestroy::Awake() {
    if (!particle) {
        particle = GetComponent<platform::ParticleSystem>();
    }
    const platform::ParticleSystem* system = particle.Get();
    // The duration is read once here, so changing it later does not move the removal. With no
    // particle system the wait is 0 seconds.
    StartCoroutine(DestroyAfter(system != nullptr ? system->Main().duration : 0.0f));
}

platform::Routine EffectTimeDestroy::DestroyAfter(float seconds) {
    co_await platform::WaitForSeconds{seconds};
    DestroyNow();
}

void EffectTimeDestroy::DestroyNow() {
    platform::Object::Destroy(&GetGameObject());
}

}  // namespace game
