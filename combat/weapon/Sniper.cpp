/*
 * Update turns the stick's reach into a world point while the attack input is held, and moves the
 * reticle there. Attack first strikes whatever enemy the camera sees at that point, then fires the
 * piercing ray along the carrier's facing, so one shot can hurt in two independent ways. SetUpAim
 * must have found the main camera for the first of these to happen.
 */
#include "combat/weapon/Sniper.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/RaycastHitCollider.h"
#include "combat/weapon/AimInput.h"
#include "combat/weapon/AimReticle.h"
#include "combat/weapon/EnemyFeed.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace game {
namespace {

constexpr float kStickXScale = 1.5f;       // the screen is wider than it is tall
// The ray starts 50 units before the aimed point on the camera's line and is 100 long, so it also
// reaches 50 units beyond the point.
constexpr float kAimRayBack = 50.0f;
constexpr float kAimRayLength = 100.0f;

}  // namespace

void Sniper::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    fields.Read("aimPrefab", aimPrefab);
    fields.Read("maxAimlengt", maxAimlengt);
}

void Sniper::Start() {
    StartCoroutine(SetUpAim());
}

platform::Routine Sniper::SetUpAim() {
    if (platform::Camera* camera = platform::Camera::Main()) {
        mainTransform = &camera->GetTransform();
    }
    AimInput* input = AimInput::Current();
    // The hub is fetched again each frame, since it may appear later than this weapon, and the
    // reticle cannot be spawned before its root exists.
    while (input == nullptr || input->ReticleRoot() == nullptr) {
        co_await platform::NextFrame{};
        input = AimInput::Current();
    }
    aimController = CustomMathf::Spawn<AimReticle>(aimPrefab, input->ReticleRoot());
    input->SetAimStickMaxRadius(true);
}

void Sniper::Update() {
    const AimInput* input = AimInput::Current();
    if (input == nullptr) {
        return;
    }
    platform::Vector2 stick = input->AimStickPosition();
    stick.x *= kStickXScale;
    const bool aiming = input->IsAttack();
    AimReticle* reticle = aimController.Get();
    if (reticle != nullptr) {
        reticle->SetIsEnable(aiming);
    }
    // Only the stick's reach counts; the direction is the carrier's. A stick at (0.4, 0.8) becomes
    // (0.6, 0.8), magnitude 1, and so aims 5 units ahead of the muzzle with the default
    // maxAimlengt. When aiming ends targetPos keeps its last value, which is what CheckAim uses.
    if (aiming) {
        targetPos = Muzzle().Position() + CarrierTransform().Forward() * (stick.Magnitude() * maxAimlengt);
        if (reticle != nullptr) {
            reticle->TakeAim(targetPos);
        }
    }
}

void Sniper::CheckAim() {
    const platform::Transform* camera = mainTransform.Get();
    if (camera == nullptr) {
        return;
    }
    const platform::Vector3 forward = camera->Forward();
    platform::RaycastHit hit;
    // Allies are in the mask although they are never hurt here: they have to be able to stop the
    // ray.
    if (!platform::Physics::Raycast(targetPos - forward * kAimRayBack, forward, kAimRayLength,
                                    platform::LayerMask::GetMask("Enemy", "Ally"), hit, false)) {
        return;
    }
    // An ally in front of the enemy takes the aim and spares it.
    if (Character* aimed = HitCollider::CharacterOf(*hit.collider); aimed != nullptr && EnemyFeed::IsEnemy(*aimed)) {
        aimed->Hit(kAimDamage, HitType::Normal, true, true);
    }
}

void Sniper::Attack() {
    CheckAim();
    PlayShotSound();
    const platform::Transform& carrier = CarrierTransform();
    const platform::Vector3 dir = carrier.Forward();
    const platform::Vector3 start = GetStartBulletPoint(dir);
    RaycastHitCollider* source = raycastHit.Get();
    // Without a hit source the length stays 0 and no tracer is drawn, but the sound and the flash
    // still play.
    const float len = source != nullptr
        ? source->ShootPenetration(start, dir, bulletSpeed, kPenetrationCount, bulletPointLength)
        : 0.0f;
    if (len > 0.0f) {
        SpawnTracer(BulletStart(start, dir), carrier.Rotation(), len);
    }
    ShowFlash();
}

}  // namespace game
