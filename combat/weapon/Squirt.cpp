/*
 * Attack and Stop switch a continuous stream on and off: its particles, its looping sound and the
 * flag that Update reads. While the flag is set, Update sends a bolt at each beat of the timer,
 * and the bolts, not the particles, carry the hits. A wall check before each bolt decides whether
 * the stream is open. The particle object is spawned under the carrier, so this weapon has to
 * follow the muzzle with it and destroy it itself.
 */
#include "combat/weapon/Squirt.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/GunFlash.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleSystem.h"

namespace game {

void Squirt::ReadFields(const platform::FieldReader& fields) {
    Ranged::ReadFields(fields);
    fields.Read("flash", flash);
    fields.Read("particlePrefab", particlePrefab);
    fields.Read("bulletSpeed", bulletSpeed);
    fields.Read("startOffset", startOffset);
    fields.Read("dist", dist);
    fields.Read("hitTags", hitTags);
}

void Squirt::Awake() {
    Ranged::Awake();
    bulletCheck.SetTimeUp();
}

void Squirt::Start() {
    // The stream's loop plays on the weapon itself, not on the carrier's emitter.
    audioSource = GetComponent<platform::AudioSource>();
    if (platform::AudioSource* own = audioSource.Get()) {
        own->SetVolume(platform::AudioSettings::EffectsVolume());
    }
    if (Character* carrier = targetCharacter.Get()) {
        if (platform::Transform* stream = CustomMathf::Spawn<platform::Transform>(particlePrefab, &carrier->GetTransform())) {
            particleTransform = stream;
            particle = stream->GetComponentInChildren<platform::ParticleSystem>(true);
            // The stream must stay silent until Attack, so a system that plays by itself on
            // spawning is stopped here.
            if (platform::ParticleSystem* shown = particle.Get()) {
                shown->Stop();
            }
        }
    }
    if (flash) {
        gunFlash = CustomMathf::Spawn<GunFlash>(flash, &Muzzle());
    }
}

// The stream is a child of the carrier, so it would stay there after the weapon is gone.
void Squirt::OnDestroy() {
    if (platform::Transform* stream = particleTransform.Get()) {
        platform::Object::Destroy(&stream->GetGameObject());
    }
}

void Squirt::Update() {
    platform::Transform* stream = particleTransform.Get();
    // The stream object is required for firing, not just for show: without it no bolt is sent.
    if (stream == nullptr) {
        return;
    }
    // Being parented to the carrier gives the stream its turning; its position is reset to the
    // muzzle each frame, firing or not.
    stream->SetPosition(Muzzle().Position());
    if (isAttack && bulletCheck.timeup()) {
        SendBolt();
    }
}

void Squirt::SendBolt() {
    const platform::Vector3 dir = CarrierTransform().Forward();
    const bool open = StreamDistance(dir) > 0.0f;
    if (platform::ParticleSystem* shown = particle.Get()) {
        // Only emission is switched, so particles already in the air live on and the stream
        // resumes at the next open beat without another Play.
        shown->Emission().enabled = open;
    }
    if (open && bulletPrefab) {
        if (BulletController* bolt = CustomMathf::Spawn<BulletController>(bulletPrefab, Muzzle().Position(),
                                                                          CarrierTransform().Rotation())) {
            bolt->speed = bulletSpeed;
            bolt->dist = dist;
            if (SingleHitCollider* source = bolt->GetComponent<SingleHitCollider>()) {
                source->SetHitProperty(0, kBoltPenetration, hitTags);
                // Bound through the base class, so that a derived weapon's own OnHit receives the
                // bolt's hits.
                source->onHit = HitCollider::Bind(*this, &Weapon::OnHit);
            }
        }
    }
    // The flash keeps its beat even while a wall chokes the stream.
    if (GunFlash* shown = gunFlash.Get()) {
        shown->ShowFlash();
    }
}

float Squirt::StreamDistance(const platform::Vector3& dir) {
    const platform::Vector3 start = GetStartBulletPoint(dir);
    platform::RaycastHit hit;
    const platform::LayerMask walls = platform::LayerMask::GetMask("EnemyShield", "Default");
    if (platform::Physics::Raycast(start, dir, kRayLength, walls, hit, false)) {
        // The ray starts behind the muzzle, so that stretch is taken off. A wall 0.5 from the
        // start with a muzzle length of 0.8 gives -0.3: the muzzle is inside or past the wall, and
        // SendBolt treats the stream as closed.
        return hit.distance - bulletPointLength;
    }
    return kOpenDistance;
}

void Squirt::Attack() {
    // Repeated calls during firing must not restart the particles and the sound.
    if (isAttack) {
        return;
    }
    if (platform::ParticleSystem* shown = particle.Get()) {
        shown->Play();
    }
    if (platform::AudioSource* own = audioSource.Get()) {
        own->Play();
    }
    isAttack = true;
}

void Squirt::Stop() {
    if (platform::AudioSource* own = audioSource.Get()) {
        own->Stop();
    }
    if (platform::ParticleSystem* shown = particle.Get()) {
        shown->Stop();
    }
    isAttack = false;
    // Lets the next Attack send its first bolt at the following Update, however soon it comes
    // after this stop.
    bulletCheck.SetTimeUp();
}

// Passes on the weapon's unrolled damage along with its critical and accuracy values; no roll is
// made here.
void Squirt::ApplyDebuff(Character& target, Debuff debuff) const {
    target.SetDebuff(debuff, static_cast<float>(damage), 0.0f, criProbability, criDamage, accuracy);
}

}  // namespace game
