/*
 * Runs a ground pool from set-up to removal. Awake settles the parts, keeps the sphere off and
 * lets the derived class install its handlers. StartPool then sizes everything and starts Pool,
 * which plays the particles, enables the sphere and destroys the object after the wait.
 */
#include "combat/effect/EffectGround.h"

#include "combat/hit/SingleHitCollider.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void EffectGround::ReadFields(const platform::FieldReader& fields) {
    fields.Read("floor", floor);
    fields.Read("sphereCollider", sphereCollider);
    fields.Read("hitCollider", hitCollider);
}

void EffectGround::Awake() {
    // A template that names none of its parts still works from the parts it carries.
    if (!floor) {
        floor = GetComponentInChildren<platform::ParticleSystem>(true);
    }
    if (!sphereCollider) {
        sphereCollider = GetComponent<platform::SphereCollider>();
    }
    if (!hitCollider) {
        hitCollider = GetComponent<SingleHitCollider>();
    }
    if (platform::SphereCollider* sphere = sphereCollider.Get()) {
        sphere->SetEnabled(false);
    }
    if (SingleHitCollider* source = hitCollider.Get()) {
        source->SetHitProperty(0, {"Player"});
        InstallHandlers(*source);
    }
}

void EffectGround::StartPool(float size) {
    // Stays 0 without a particle system, so such a pool has no lifetime beyond a zero-second wait.
    float duration = 0.0f;
    if (platform::ParticleSystem* particles = floor.Get()) {
        // A size of 0.5 gives particles of size 10 and, below, a sphere of radius 2.
        particles->Main().startSize = size * kParticleSizePerSize;
        duration = particles->Main().duration;
    }
    if (platform::SphereCollider* sphere = sphereCollider.Get()) {
        sphere->SetRadius(size * kRadiusPerSize);
    }
    // Started last, so the sphere already has its new radius when Pool enables it.
    StartCoroutine(Pool(duration));
}

platform::Routine EffectGround::Pool(float duration) {
    if (platform::ParticleSystem* particles = floor.Get()) {
        particles->Play();
    }
    if (platform::SphereCollider* sphere = sphereCollider.Get()) {
        sphere->SetEnabled(true);
    }
    co_await platform::WaitForSeconds{duration};
    platform::Object::Destroy(&GetGameObject());
}

}  // namespace game
