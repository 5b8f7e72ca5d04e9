#pragma once

#include "combat/character/Character.h"
#include "platform/assets/Prefab.h"
#include "platform/core/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class HitCollider;
class NpcAI;
class NpcAnimator;
struct NpcAbility;

// The abstract enemy: a Character whose stats come from its kind's table row scaled by its
// level, whose behaviour comes from the AI on a child object and whose attacks come from its
// animation events. The variants differ in how an attack starts and ends and how they die.
class NpcCharacter : public Character {
public:
    static constexpr float kMoveSpeedCap = 2.5f;
    static constexpr std::string_view kNoDrop = "null";
    static constexpr int kNoDropWeight = 100;

    platform::PrefabRef deadEffect;
    std::vector<std::string> attackSound;
    int                 damage = 0;
    bool                isHitType = false;
    // The off-screen position icon, when the scene has one.
    platform::Ref<platform::GameObject> positionIcon;
    platform::Ref<NpcAI> npcAI;
    platform::Ref<NpcAnimator> npcAnimator;
    // The table's record of the enemy's kind, shared by every enemy of that kind.
    NpcAbility*         ability = nullptr;
    std::string         id;
    int                 level = 0;
    int                 experience = 0;
    int                 score = 0;
    std::string         NpcTag;
    // Drop id to weight; "null" drops nothing.
    std::map<std::string, int> dropList;
    platform::Ref<platform::GameObject> radarDot;

    // The Character fields, "deadEffect" (a template), "attackSound" (sound names), "isHitType".
    void                ReadFields(const platform::FieldReader& fields) override;

    // Once, right after the enemy is made: level, id and tag; the animation driver; the stats of
    // the record at that level; the drop table; the variant's own set-up.
    void                SetAbility(NpcAbility& record, std::string_view enemyId, int enemyLevel, std::string_view tag);
    void                SetHealth(int health);

    using Character::Hit;
    void                Hit(int damage, bool isCritical, bool isAnim) override;
    void                Dead() override;
    // The effective speed min(speed, 2.5) x moveSpeedOffset, handed to the AI and the animation.
    void                RestMoveSpeed(float speed) override;
    // Event type 0 only: an attack begin starts the attack, an attack end stops it.
    void                AttackEvent(bool isAttack, int eventType) override;

    // The enemy's hit volume struck a character: the enemy's damage, with a hit reaction.
    virtual void        OnHit(HitCollider& source, Character& target, int penetrationCount);
    // Plays one of attackSound.
    virtual void        AttackStart();
    virtual void        AttackStop() {}
    virtual void        Initialize() {}

    // On the body's audio source, when it has one: the named sound, or one of the list at random.
    void                PlaySound(std::string_view name) const;
    void                PlayOneOf(const std::vector<std::string>& sounds) const;

    bool                IsDeathReported() const { return isDeathReported; }
    // The point the floating numbers rise from: the body plus its capsule's centre.
    platform::Vector3   MessagePoint() const;

protected:
    void                Awake() override;

    // Makes OnHit the hit handler of one of the enemy's hit sources.
    void                TakeHitsFrom(HitCollider* source);
    // The death callback, then the wave director's accounting; once per enemy, whichever death
    // path comes first.
    void                ReportDeath();
    // Hides the body and plays the death pieces in its place.
    void                PlayDeadEffect();
    // The weighted drop roll; nothing for "null".
    void                RandomItem();

private:
    void                BuildDropList(const NpcAbility& record);

    bool                isDeathReported = false;
};

}  // namespace game
