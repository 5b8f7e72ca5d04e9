/*
 * A bow whose arrow kind is picked by a clock running through four modes. AttackWait shows the
 * marker at the start of the current mode, Update runs the clock until the attack input is
 * released, and Attack fires the arrow for the mode it stopped on. A delayed SelectHide then hides
 * the marker, steps to the next mode and lets the clock run again. Each arrow is bound to a hit
 * handler for its kind, and direct hits read their damage from the bow table by the current damage
 * level.
 */
#include "combat/weapon/Bow.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "combat/hit/SingleHitCollider.h"
#include "combat/weapon/AimInput.h"
#include "combat/weapon/BulletController.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/UITargetPosition.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Mathf.h"
#include "platform/render/ParticleSystem.h"
#include "platform/time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

const std::vector<std::string> kArrowTags{"Enemy", "EnemyShield"};

struct ArrowArray {
    const char*         lineName;
    // A pointer to member, so one static list can pick the same arrays out of whichever table is
    // passed in.
    const std::vector<int> BowDamageInfo::*steps;
};

constexpr ArrowArray kArrowArrays[] = {
    {"critcal", &BowDamageInfo::criticalBow},
    {"multi", &BowDamageInfo::multishotBow},
    {"bomber", &BowDamageInfo::bomberBow},
    {"pierce", &BowDamageInfo::pierceBow},
};

const std::vector<int>& StepsOf(const BowDamageInfo& info, Bow::BowType type) {
    switch (type) {
        case Bow::BowType::Pirece: return info.pierceBow;
        case Bow::BowType::Bomber: return info.bomberBow;
        case Bow::BowType::Multi: return info.multishotBow;
        // Critical shares the final return, which also gives any value outside the enum a valid
        // array.
        case Bow::BowType::Critical: break;
    }
    return info.criticalBow;
}

}  // namespace

void Bow::ReadFields(const platform::FieldReader& fields) {
    Gun::ReadFields(fields);
    // Without this field the sounds already held stay as they are.
    if (fields.Has("attackBowSounds")) {
        std::vector<std::string> names;
        fields.Read("attackBowSounds", names);
        attackBowSounds.clear();
        for (const std::string& name : names) {
            // An unnamed sound keeps its place as null, because Attack indexes this list by mode
            // and dropping one would shift those after it.
            attackBowSounds.push_back(name.empty() ? nullptr : ResourceMgr::GetSound(name));
        }
    }
    fields.Read("bulletPrefabs", bulletPrefabs);
    fields.Read("goSelectEffect", goSelectEffect);
    fields.Read("goExplosionEffect", goExplosionEffect);
    ReadSound(fields, "bowExplosion", bowExplosion);
    fields.Read("goLaserScope", goLaserScope);
    fields.Read("selectSpeed", selectSpeed);
    fields.Read("angle", angle);
    fields.Read("oneShotCount", oneShotCount);
}

void Bow::Start() {
    MakeSelectEffect();
    CheckDamageLevels();
}

// The marker and its follower belong to the scene: they stay when this bow goes.
void Bow::MakeSelectEffect() {
    platform::ParticleSystem* marker = CustomMathf::Spawn<platform::ParticleSystem>(goSelectEffect);
    if (marker == nullptr) {
        return;
    }
    selectEffect = marker;
    platform::Transform& carrier = CarrierTransform();
    platform::GameObject& holder = GetGameObject().GetScene().CreateObject("SelectEffect");
    const platform::Vector3 at = carrier.Position();
    // The holder takes the carrier's x and z but the marker's own height. The marker is then
    // zeroed under the holder, so it moves wherever the holder does.
    holder.GetTransform().SetPosition({at.x, marker->GetTransform().Position().y, at.z});
    holder.AddComponent<UITargetPosition>().target = &carrier;
    marker->GetTransform().SetParent(&holder.GetTransform(), false);
    marker->GetTransform().SetLocalPosition(platform::Vector3::Zero());
    SetSelectShown(false);
}

// A bow with more damage levels than the table covers would fire its top levels for the
// table's last step; say so once, when the bow is set up.
void Bow::CheckDamageLevels() const {
    if (!ability) {
        return;
    }
    const BowDamageInfo* info = TableMgr::GetBowDamageInfo();
    if (info == nullptr) {
        return;
    }
    const auto slot = static_cast<std::size_t>(Ability::GunValue::Damage);
    // An ability without a damage row counts as zero levels, and then no line is reported.
    const int levels = slot < ability->publicAbilitys.size() ? static_cast<int>(ability->publicAbilitys[slot].size()) : 0;
    for (const std::string& line : CheckDamageTable(*info, levels)) {
        platform::Log::Error(line);
    }
}

std::vector<std::string> Bow::CheckDamageTable(const BowDamageInfo& info, int levels) {
    std::vector<std::string> lines;
    for (const ArrowArray& array : kArrowArrays) {
        const int covered = static_cast<int>((info.*array.steps).size());
        // With 5 steps for 8 levels, that array gets one line, and GetBowDamage answers levels 5
        // to 7 with step 4.
        if (covered < levels) {
            lines.push_back(fmt::format("BowDamageTable: \"{}\" covers {} of the bow's {} damage levels; "
                                        "the levels above use its last step",
                                        array.lineName, covered, levels));
        }
    }
    return lines;
}

void Bow::Update() {
    // Releasing the attack while the marker is up freezes the clock, so the mode on show is the
    // one Attack reads. With no input hub installed, nothing is paused here.
    if (const AimInput* input = AimInput::Current(); input != nullptr && !input->IsAttack() && IsSelectShown()) {
        isPause = true;
    }
    if (!isPause) {
        // Wraps past the last mode: 3.9 plus a step of 0.2 becomes 0.1.
        selectTime = platform::Mathf::Repeat(selectTime + platform::Time::DeltaTime() * selectSpeed,
                                             static_cast<float>(kModeCount));
    }
    // The marker's look over its four-second timeline stands for the four modes.
    if (platform::ParticleSystem* marker = selectEffect.Get()) {
        marker->Simulate(selectTime, true, true);
    }
}

// The whole part of the clock is the mode, so 2.7 means mode 2. The remainder turns 4.0 into mode
// 0.
int Bow::Mode() const {
    // Right after SelectHide of the last mode the clock stands at 4 until the next step wraps it.
    return static_cast<int>(std::floor(selectTime)) % kModeCount;
}

// A bow without a marker counts as not shown, so Update does not pause its clock.
bool Bow::IsSelectShown() const {
    const platform::ParticleSystem* marker = selectEffect.Get();
    return marker != nullptr && marker->GetGameObject().ActiveSelf();
}

void Bow::SetSelectShown(bool isShown) {
    if (platform::ParticleSystem* marker = selectEffect.Get()) {
        marker->GetGameObject().SetActive(isShown);
    }
}

void Bow::SetLaserScopeShown(bool isShown) {
    if (platform::GameObject* scope = goLaserScope.Get()) {
        scope->SetActive(isShown);
    }
}

void Bow::AttackWait() {
    // Going back to the start of the mode gives it its full time on show: 2.7 becomes 2.0.
    selectTime = std::floor(selectTime);
    SetSelectShown(true);
    SetLaserScopeShown(true);
}

void Bow::Attack() {
    // A bow with no arrow templates only makes its sound; it spawns nothing and leaves the laser
    // scope alone.
    if (bulletPrefabs.empty()) {
        PlayShotSound();
    } else {
        SetLaserScopeShown(false);
        // Read once, so the arrow and its sound belong to the same mode.
        const int mode = Mode();
        if (static_cast<std::size_t>(mode) < bulletPrefabs.size()) {
            if (mode == 2) {
                FireMulti(bulletPrefabs[mode]);
            } else {
                FireSingle(mode, bulletPrefabs[mode]);
            }
        } else {
            platform::Log::Errorf("Bow '{}' has no arrow template for mode {}", Name(), mode);
        }
        // The clip is swapped before PlayShotSound runs. A mode beyond the end of the list keeps
        // the clip set earlier.
        if (static_cast<std::size_t>(mode) < attackBowSounds.size()) {
            attackAudioClip = attackBowSounds[mode];
        }
        PlayShotSound();
    }
    // Started on every path, even when no arrow was spawned, because SelectHide is what lifts the
    // pause set in Update; otherwise the clock would stay frozen.
    StartCoroutine(SelectHideLater());
}

platform::Routine Bow::SelectHideLater() {
    co_await platform::WaitForSeconds{kSelectHideDelay};
    SelectHide();
}

void Bow::SelectHide() {
    // Moves to the start of the next mode, so 1.6 becomes 2.0. From the last mode this gives 4.0,
    // which Mode reads as 0.
    selectTime = std::floor(selectTime) + 1.0f;
    SetSelectShown(false);
    isPause = false;
}

// The mode doubles as the index into bulletPrefabs: 0 is critical, 1 is pierce, and the default
// case serves mode 3, the explosive arrow. Mode 2 goes to FireMulti instead.
void Bow::FireSingle(int mode, const platform::PrefabRef& prefab) {
    const platform::Transform& carrier = CarrierTransform();
    switch (mode) {
        case 0:
            SpawnArrow(prefab, carrier.Forward(), carrier.Rotation(), 0, &Bow::OnHitCritical, false);
            break;
        case 1:
            SpawnArrow(prefab, carrier.Forward(), carrier.Rotation(), kPierceCount, &Bow::OnHitPierce, false);
            break;
        default:
            SpawnArrow(prefab, carrier.Forward(), carrier.Rotation(), 0, &Bow::OnHitExplosion, true);
            break;
    }
}

void Bow::FireMulti(const platform::PrefabRef& prefab) {
    const int count = oneShotCount;
    if (count <= 0) {
        return;
    }
    const platform::Transform& carrier = CarrierTransform();
    // The fan is centred on the carrier's facing: 3 arrows over 30 degrees leave at -15, 0 and 15.
    // A single arrow flies straight ahead.
    float arrowAngle = count == 1 ? 0.0f : -angle / 2.0f;
    for (int arrow = 0; arrow < count; ++arrow) {
        // The turn is applied on the right, so it is about the carrier's own up axis and the fan
        // follows however the carrier stands.
        const platform::Quaternion rotation = carrier.Rotation() * platform::Quaternion::Euler(0.0f, arrowAngle, 0.0f);
        SpawnArrow(prefab, rotation * platform::Vector3::Forward(), rotation, 0, &Bow::OnHitMulti, false);
        // The arrows span count - 1 gaps, which would be a division by zero for a single arrow.
        if (count > 1) {
            arrowAngle += angle / static_cast<float>(count - 1);
        }
    }
}

void Bow::SpawnArrow(const platform::PrefabRef& prefab, const platform::Vector3& dir,
                     const platform::Quaternion& rotation, int count, ArrowHit onHit, bool explodes) {
    const platform::Vector3 start = GetStartBulletPoint(dir);
    BulletController* arrow = SpawnBullet(prefab, BulletStart(start, dir), rotation);
    if (arrow == nullptr) {
        return;
    }
    arrow->dist = kArrowDistance;
    SingleHitCollider* source = arrow->GetComponent<SingleHitCollider>();
    // An arrow template without this collider still gets its flight distance, but no hit handler
    // is bound to it.
    if (source == nullptr) {
        return;
    }
    // A count of 0 keeps the template's penetration budget.
    if (count > 0) {
        source->SetHitProperty(0, count, kArrowTags);
    } else {
        source->SetHitProperty(0, kArrowTags);
    }
    // The handler runs when the hit lands, so the damage level is looked up then and not when the
    // arrow leaves.
    source->onHit = HitCollider::Bind(*this, onHit);
    if (explodes) {
        source->onNoneTargetHit = HitCollider::Bind(*this, &Bow::OnNoneTargetHit);
    }
}

int Bow::GetBowDamage(BowType type) const {
    const BowDamageInfo* info = TableMgr::GetBowDamageInfo();
    if (info == nullptr) {
        return 0;
    }
    const std::vector<int>& steps = StepsOf(*info, type);
    // Has to come before the clamp below, whose upper bound would be -1 for an empty array.
    if (steps.empty()) {
        return 0;
    }
    const int level = GetLevel(0, static_cast<int>(Ability::GunValue::Damage));
    // Levels count from 0 and are held inside the array: with 5 steps, level 7 uses step 4 and a
    // negative level uses step 0.
    return steps[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(steps.size()) - 1))];
}

// The shared path of critical, pierce and multi hits. Explosive arrows bypass it and hand their
// damage to Explode.
void Bow::ArrowHitRoll(BowType type, Character& target) const {
    RollAndHit(target, GetBowDamage(type));
}

void Bow::OnHitCritical(HitCollider&, Character& target, int) {
    ArrowHitRoll(BowType::Critical, target);
}

void Bow::OnHitPierce(HitCollider&, Character& target, int) {
    ArrowHitRoll(BowType::Pirece, target);
}

void Bow::OnHitMulti(HitCollider&, Character& target, int) {
    ArrowHitRoll(BowType::Multi, target);
}

void Bow::OnHitExplosion(HitCollider& hitCollider, Character& target, int) {
    // The blast is centred on the struck character's position, not on the arrow's.
    Explode(hitCollider, target.GetTransform().Position(), GetBowDamage(BowType::Bomber), goExplosionEffect,
            bowExplosion);
}

void Bow::OnNoneTargetHit(HitCollider& hitCollider) {
    // With no character to centre on, the blast sits at the arrow's collider. It takes the damage
    // member here, not a step of the bow table.
    Explode(hitCollider, hitCollider.GetTransform().Position(), damage, goExplosionEffect, bowExplosion);
}

}  // namespace game
