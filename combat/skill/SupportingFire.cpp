/*
 * Flies a helicopter across the player's position and has it shoot at enemies below until its
 * support time runs out. CreateSkill places it and hands over the level and end callback; Start
 * then works out the damage and launches FlightProcess, which owns the movement, the end of fire,
 * the callback and the object's destruction. Meanwhile Update starts one FireProcess per target,
 * up to targetCount. These routines share targetEnemys, the list of enemies under fire, and
 * isFire, which stops them all once cleared. Damage travels from Attack through the ray source to
 * OnHit.
 */
#include "combat/skill/SupportingFire.h"

#include "combat/character/Character.h"
#include "combat/hit/RaycastHitCollider.h"
#include "combat/input/JoystickController.h"
#include "combat/weapon/BulletController.h"
#include "combat/weapon/EnemyFeed.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <string>
#include <utility>

namespace game {

SupportingFire* SupportingFire::CreateSkill(const platform::Vector3& playerPosition, int level,
                                            std::function<void()> endSkillCallBack) {
    const float bearing = static_cast<float>(platform::Random::Range(0, 360));
    // The start lies on a circle of radius kCallDistance around the player, at a random
    // whole-degree bearing.
    const platform::Vector3 start =
        playerPosition + platform::Quaternion::AngleAxis(bearing, platform::Vector3::Up()) * platform::Vector3::Forward() *
                             kCallDistance;
    SupportingFire* helicopter = CustomMathf::Spawn<SupportingFire>(ResourceMgr::GetIngameSkill(kTemplate));
    if (helicopter == nullptr) {
        platform::Log::Errorf("SupportingFire: template \"{}\" has no SupportingFire; the skill ends at once", kTemplate);
        // The callback runs on failure too, so whoever waits for the skill to end is still told.
        if (endSkillCallBack) {
            endSkillCallBack();
        }
        return nullptr;
    }
    platform::Vector3 heading = playerPosition - start;
    heading.y = 0.0f;
    // The flight line runs from the start over the player's position at the time of the call and
    // does not follow the player later. With the player at (3, 0, 4) and the start at (3, 0, 24),
    // the direction is (0, 0, -1).
    helicopter->direction = heading.Normalized();
    platform::Transform& placement = helicopter->GetTransform();
    // The flying height is the one the spawned template has; only x and z come from the start
    // point.
    const float height = placement.Position().y;
    placement.SetPositionAndRotation({start.x, height, start.z}, platform::Quaternion::LookRotation(helicopter->direction));
    helicopter->endSkillCallBack = std::move(endSkillCallBack);
    // Must be set before Start, which reads the level once for the damage.
    helicopter->level = level;
    return helicopter;
}

void SupportingFire::ReadFields(const platform::FieldReader& fields) {
    PlayerSkill::ReadFields(fields);
    fields.Read("attackPoint", attackPoint);
    fields.Read("bulletPrefab", bulletPrefab);
    fields.Read("bulletSpeed", bulletSpeed);
    fields.Read("radius", radius);
    // An absent field leaves the clip as it is, while a present but empty one clears it.
    if (fields.Has("attackSoundClip")) {
        std::string soundName;
        fields.Read("attackSoundClip", soundName);
        attackSoundClip = soundName.empty() ? nullptr : ResourceMgr::GetSound(soundName);
    }
    fields.Read("targetCount", targetCount);
    fields.Read("fireDelayTime", fireDelayTime);
    fields.Read("supportTime", supportTime);
}

void SupportingFire::Awake() {
    PlayerSkill::Awake();
    raycastHit = GetComponent<RaycastHitCollider>();
    if (RaycastHitCollider* source = raycastHit.Get()) {
        source->SetHitProperty(0, {"Enemy"});
        source->onHit = HitCollider::Bind(*this, &SupportingFire::OnHit);
    }
    audioSource = GetComponent<platform::AudioSource>();
    if (const platform::Transform* muzzle = attackPoint.Get()) {
        attackSource = muzzle->GetGameObject().GetComponent<platform::AudioSource>();
    }
    for (platform::AudioSource* source : {audioSource.Get(), attackSource.Get()}) {
        if (source != nullptr) {
            source->SetVolume(platform::AudioSettings::EffectsVolume());
        }
    }
    // A negative targetCount is raised to 0 first; cast straight to size_t it would become a huge
    // number and the reserve would fail.
    targetEnemys.reserve(static_cast<std::size_t>(std::max(targetCount, 0)));
    excludes.reserve(targetEnemys.capacity());
}

void SupportingFire::Start() {
    myTransform = &GetTransform();
    // Fixed for the whole flight. Without a skill record the shots still fire but carry 0 damage.
    damage = ability ? ability->GetValue(static_cast<int>(SkillValue::Deamage), level) : 0;
    WidenView(true);
    StartCoroutine(FlightProcess());
}

void SupportingFire::OnDestroy() {
    WidenView(false);
}

// widensView records whether this helicopter holds the wide view. FlightProcess and OnDestroy both
// release it, and the flag makes the second release do nothing. It changes only when a hub took
// the call.
void SupportingFire::WidenView(bool widen) {
    if (widen == widensView) {
        return;
    }
    if (JoystickController* hub = JoystickController::Instance()) {
        hub->HoldWideView(widen);
        widensView = widen;
    }
}

void SupportingFire::Update() {
    if (platform::AudioSource* engineSound = audioSource.Get()) {
        // Scaling by the time scale silences the engine when the game is stopped: at 0 the volume
        // is 0, at 1 it is the full effects volume.
        engineSound->SetVolume(platform::AudioSettings::EffectsVolume() * platform::Time::TimeScale());
    }
    // At most one target is added per frame, so three free slots take at least three frames to
    // fill.
    if (isFire && static_cast<int>(targetEnemys.size()) < targetCount) {
        TakeNewTarget();
    }
}

void SupportingFire::TakeNewTarget() {
    excludes.clear();
    for (const platform::Ref<Character>& target : targetEnemys) {
        if (Character* enemy = target.Get()) {
            excludes.push_back(enemy);
        }
    }
    // The search is centred on the ground point under the helicopter, so its height does not count
    // against the radius.
    platform::Vector3 below = GetTransform().Position();
    below.y = 0.0f;
    const std::vector<Character*> found = EnemyFeed::AreaFindEnemys(below, radius, excludes);
    if (found.empty()) {
        return;
    }
    Character* picked = found[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(found.size())))];
    if (picked != nullptr && !IsTargeted(*picked)) {
        StartCoroutine(FireProcess(platform::Ref<Character>(picked)));
    }
}

bool SupportingFire::IsTargeted(const Character& enemy) const {
    return std::any_of(targetEnemys.begin(), targetEnemys.end(),
                       [&enemy](const platform::Ref<Character>& target) { return target == &enemy; });
}

void SupportingFire::Release(const Character* enemy) {
    // Slots of destroyed enemies go too: their routines end at their next check.
    std::erase_if(targetEnemys, [enemy](const platform::Ref<Character>& target) {
        return !target || target == enemy;
    });
}

platform::Routine SupportingFire::FlightProcess() {
    float speed = kPassSpeed;
    float t = 0.0f;
    // The pass flies at constant speed. Time is added after each move, so with supportTime 1 and
    // frames of 0.25 there are four moves.
    while (t < supportTime) {
        const float step = platform::Time::DeltaTime();
        GetTransform().Translate(direction * (step * speed), true);
        t += step;
        co_await platform::NextFrame{};
    }
    // Each FireProcess sees this at its next check and ends, so no new shot starts while the
    // helicopter leaves.
    isFire = false;
    current = State::Leaving;
    WidenView(false);
    t = 0.0f;
    while (t < kLeaveSeconds) {
        const float step = platform::Time::DeltaTime();
        GetTransform().Translate(direction * (step * speed), true);
        // Raised after the move, so the first leaving step still uses the pass speed and the
        // departure begins without a jump.
        speed += kLeaveAcceleration * step;
        t += step;
        co_await platform::NextFrame{};
    }
    current = State::Gone;
    // The exchange empties the member before the call, so the callback cannot run a second time
    // from it.
    if (std::function<void()> callback = std::exchange(endSkillCallBack, nullptr)) {
        callback();
    }
    platform::Object::Destroy(&GetGameObject());
}

platform::Routine SupportingFire::FireProcess(platform::Ref<Character> enemy) {
    // Kept as a plain identity for Release, because the reference may read null by the time the
    // loop ends.
    const Character* key = enemy.Get();
    // Takes a slot before the first shot, which counts against targetCount until Release. The
    // enemy keeps it until it dies, is destroyed or fire stops, even if it moves out of the
    // radius.
    targetEnemys.push_back(enemy);
    // The target is checked before every shot: it may have died or been destroyed while waiting.
    for (Character* target = enemy.Get(); target != nullptr && !target->isDead && isFire; target = enemy.Get()) {
        if (platform::AudioSource* gun = attackSource.Get(); gun != nullptr && attackSoundClip) {
            gun->PlayOneShot(attackSoundClip);
        }
        Attack(target->GetTransform());
        co_await platform::WaitForSeconds{fireDelayTime};
    }
    Release(key);
}

platform::Transform& SupportingFire::Muzzle() const {
    if (platform::Transform* muzzle = attackPoint.Get()) {
        return *muzzle;
    }
    return GetTransform();
}

void SupportingFire::Attack(const platform::Transform& target) {
    const platform::Vector3 start = Muzzle().Position();
    const platform::Vector3 dir = (target.Position() - start).Normalized();
    RaycastHitCollider* source = raycastHit.Get();
    // The shot is cast before the prefab check, so hits work without a tracer. The length Shoot
    // returns becomes the tracer's dist, and both use the same speed.
    const float len = source != nullptr ? source->Shoot(start, dir, bulletSpeed, 0.0f) : 0.0f;
    if (!bulletPrefab) {
        return;
    }
    if (BulletController* tracer = CustomMathf::Spawn<BulletController>(bulletPrefab, start,
                                                                        platform::Quaternion::LookRotation(dir))) {
        tracer->speed = bulletSpeed;
        tracer->dist = len;
    }
}

void SupportingFire::OnHit(HitCollider&, Character& target, int) {
    target.Hit(damage, HitType::Normal, false, true);
}

}  // namespace game
