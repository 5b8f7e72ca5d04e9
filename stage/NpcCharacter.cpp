/*
 * Turns a table record into a living enemy, then carries it through hits, attacks and death.
 * SetAbility must run first: it links the animation driver and the AI, copies the stats for the
 * level and builds the drop list that death later rolls on. Hit lowers Health and calls the
 * virtual Dead at zero or below, while attacks come from animation events through AttackEvent.
 * Damage to others goes through OnHit once TakeHitsFrom has bound a hit source.
 */
#include "stage/NpcCharacter.h"

#include "combat/character/CharacterDeadEffect.h"
#include "combat/character/CharacterParts.h"
#include "combat/drop/DropItem.h"
#include "combat/hit/HitCollider.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/NpcAbility.h"
#include "foundation/table/TableMgr.h"
#include "foundation/util/CustomMathf.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/UISoundPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/physics/CapsuleCollider.h"
#include "stage/EnemyMgr.h"
#include "stage/EnemyRunLinks.h"
#include "stage/NpcAI.h"
#include "stage/NpcAnimator.h"

#include <algorithm>

namespace game {
namespace {

using Level = NpcAbility::LevelValue;
using Other = NpcAbility::OtherValue;

constexpr int kDropSlots = 9;

}  // namespace

void NpcCharacter::ReadFields(const platform::FieldReader& fields) {
    Character::ReadFields(fields);
    fields.Read("deadEffect", deadEffect);
    fields.Read("attackSound", attackSound);
    fields.Read("isHitType", isHitType);
}

void NpcCharacter::Awake() {
    Character::Awake();
    npcAI = GetComponentInChildren<NpcAI>(true);
}

void NpcCharacter::SetAbility(NpcAbility& record, std::string_view enemyId, int enemyLevel, std::string_view tag) {
    level = enemyLevel;
    id = enemyId;
    NpcTag = tag;

    NpcAnimator* animator = GetComponentAnimator<NpcAnimator>();
    npcAnimator = animator;
    SetCharacterAnimator(animator);
    // The AI gets the driver before its Initialize runs, so a variant's set-up can already use it.
    if (NpcAI* ai = npcAI.Get()) {
        ai->npcAnimator = animator;
        ai->Initialize();
    }
    if (CharacterParts* parts = Parts()) {
        parts->Reset();
    }

    ability = &record;
    // The record is shared and the next enemy of the kind overwrites this level, so the stats are
    // copied into this enemy's own fields right away.
    record.level = level;
    damage = static_cast<int>(record.GetAbilityLevel(Level::Damage));
    SetHealth(static_cast<int>(record.GetAbilityLevel(Level::Health)));
    // The table holds speed in hundredths: 150 becomes 1.5. The AI and animator references must be
    // set by now, or the speed would not reach them.
    RestMoveSpeed(record.GetAbilityLevel(Level::MoveSpeed) * 0.01f);
    experience = static_cast<int>(record.GetAbilityOther(Other::Experience));
    score = static_cast<int>(record.GetAbilityLevel(Level::Score));
    BuildDropList(record);
    // Last, so a variant's set-up sees finished stats and the id.
    Initialize();
}

void NpcCharacter::BuildDropList(const NpcAbility& record) {
    dropList.clear();
    int heaviest = 0;
    for (int slot = 1; slot <= kDropSlots; ++slot) {
        const int weight = static_cast<int>(record.GetAbilityOther(static_cast<Other>(slot)));
        if (weight > 0) {
            // Slots 1 to 9 become "drop001" to "drop009"; a tenth would give "drop0010". Weights
            // are cut to whole numbers, so 0.9 counts as 0 and the slot is left out.
            dropList["drop00" + std::to_string(slot)] = weight;
            heaviest = std::max(heaviest, weight);
        }
    }
    // The heaviest single weight decides, not the sum: 60 and 60 still gain a "null" entry of 100,
    // while one weight of 100 or more leaves it out. With no slot filled, "null" is the only
    // entry, so the list is never empty after this.
    if (heaviest < kNoDropWeight) {
        dropList[std::string(kNoDrop)] = kNoDropWeight;
    }
}

void NpcCharacter::SetHealth(int health) {
    MaxHealth = health;
    Health = health;
}

void NpcCharacter::RestMoveSpeed(float speed) {
    // The cap applies before the offset, so the result can pass 2.5: a speed of 3.0 with an offset
    // of 1.2 gives 2.5 x 1.2 = 3.0.
    const float effective = std::min(speed, kMoveSpeedCap) * moveSpeedOffset;
    SetWorldMovespeed(effective);
    if (NpcAI* ai = npcAI.Get()) {
        ai->SetSpeed(effective);
    }
    if (NpcAnimator* animator = npcAnimator.Get()) {
        animator->SetMoveSpeed(effective);
    }
}

platform::Vector3 NpcCharacter::MessagePoint() const {
    const platform::CapsuleCollider* body = Capsule();
    return GetTransform().Position() + (body != nullptr ? body->Center() : platform::Vector3::Zero());
}

void NpcCharacter::Hit(int hitDamage, bool isCritical, bool isAnim) {
    const platform::Vector3 point = MessagePoint();
    const auto& show = isCritical ? EnemyRunLinks::enemyCritical : EnemyRunLinks::enemyHit;
    if (show) {
        show(point, hitDamage);
    }
    if (const auto sound = ResourceMgr::GetSound(isCritical ? "Gun_Cri_Hit_01" : "Gun_Hit_02")) {
        platform::UISoundPlayer::Play(sound);
    }
    // Health is not clamped: 30 damage at 20 health leaves -10, and the number shown is the full
    // 30.
    Health -= hitDamage;
    if (CharacterParts* parts = Parts()) {
        parts->HitEffect();
    }
    // A killing blow ends here, so no hit reaction is started over the death animation.
    if (Health <= 0) {
        Dead();
        return;
    }
    NpcAnimator* animator = npcAnimator.Get();
    // Stun, isUncontroll or a false isAnim hold back only the reaction; the damage is already
    // taken.
    if (animator == nullptr || HasAny(currentDebuffs(), Debuff::Stun) || isUncontroll || !isAnim) {
        return;
    }
    if (isHitType) {
        animator->AnimType(CharacterAnimator::hashIds.HitType, platform::Random::Range(0, 2));
    }
    animator->Hit();
}

void NpcCharacter::OnHit(HitCollider&, Character& target, int) {
    target.Hit(damage, HitType::Normal, false, true);
}

void NpcCharacter::TakeHitsFrom(HitCollider* source) {
    if (source != nullptr) {
        source->onHit = HitCollider::Bind(*this, &NpcCharacter::OnHit);
    }
}

void NpcCharacter::AttackEvent(bool isAttack, int eventType) {
    if (eventType != 0) {
        return;
    }
    if (isAttack) {
        AttackStart();
    } else {
        AttackStop();
    }
}

void NpcCharacter::AttackStart() {
    PlayOneOf(attackSound);
}

void NpcCharacter::PlayOneOf(const std::vector<std::string>& sounds) const {
    if (!sounds.empty()) {
        // The index stays in bounds because the integer Range leaves out its upper end, here the
        // list's size.
        PlaySound(sounds[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(sounds.size())))]);
    }
}

void NpcCharacter::PlaySound(std::string_view name) const {
    platform::AudioSource* emitter = SoundEmitter();
    if (emitter == nullptr || name.empty()) {
        return;
    }
    if (const auto clip = ResourceMgr::GetSound(name)) {
        emitter->PlayOneShot(clip);
    }
}

void NpcCharacter::Dead() {
    Character::Dead();
    if (NpcAnimator* animator = npcAnimator.Get()) {
        animator->Dead();
    }
    isDead = true;
    PlayDeadEffect();
    ReportDeath();
    RandomItem();
}

void NpcCharacter::PlayDeadEffect() {
    if (!deadEffect) {
        return;
    }
    CharacterParts* parts = Parts();
    // Handed to the death pieces below; without parts it is null and the pieces are still played.
    const std::shared_ptr<platform::Material> material = parts != nullptr ? parts->GetMaterial() : nullptr;
    if (parts != nullptr) {
        parts->RendererDisable();
    }
    const platform::Transform& placement = GetTransform();
    if (CharacterDeadEffect* pieces =
            CustomMathf::Spawn<CharacterDeadEffect>(deadEffect, placement.Position(), placement.Rotation())) {
        pieces->Play(material);
    }
}

void NpcCharacter::ReportDeath() {
    if (isDeathReported) {
        return;
    }
    // Set before the callbacks, so a death path re-entered from one of them cannot report twice.
    isDeathReported = true;
    if (DeadCallback) {
        DeadCallback(*this);
    }
    EnemyMgr::EnemyDead(*this);
}

void NpcCharacter::RandomItem() {
    if (dropList.empty()) {
        return;
    }
    const std::string picked = CustomMathf::WeightedRandomizer(dropList);
    if (picked == kNoDrop) {
        return;
    }
    const ShopItemInfo* info = TableMgr::GetItemInfo(EItemType::Drop, picked);
    if (info == nullptr) {
        platform::Log::Errorf("Enemy '{}' drops '{}', which is not a drop item; nothing drops", id, picked);
        return;
    }
    const platform::PrefabRef model = ResourceMgr::GetDropItem(info->modelName);
    if (!model) {
        platform::Log::Errorf("Drop '{}' has no model '{}'; nothing drops", picked, info->modelName);
        return;
    }
    if (DropItem* drop = CustomMathf::Spawn<DropItem>(model, GetTransform().Position())) {
        drop->SetData(*info);
    }
}

}  // namespace game
