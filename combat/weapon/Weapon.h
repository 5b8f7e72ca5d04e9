#pragma once

#include "combat/ability/ObjectAbility.h"
#include "combat/hit/HitCollider.h"
#include "combat/weapon/Item.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

#include <memory>
#include <optional>

namespace platform {
class AudioSource;
}

namespace game {

class Character;
struct WeaponInfo;

// A weapon the player holds: its carrier, its ability table with the combat numbers derived
// from it, and the damage roll every weapon hit uses. What the weapon reads from its carrier is
// the Character base only: the carrier's transform (facing, rotation, local frame) and its
// sound emitter.
class Weapon : public Item {
public:
    // The weapon's abilities, from its WeaponInfo record.
    class Ability : public ObjectAbility {
    public:
        // The public slots; the record's PublicAbility list follows this order.
        enum class GunValue {
            Overheat = 0,
            Damage = 1,
            CriProbability = 2,
            CriDamage = 3,
            Penetration = 4,
            AttackSpeed = 5,
            Cooling = 6,
            Accuracy = 7,
        };

        explicit        Ability(const WeaponInfo& info);

        // The public slot's value at its current level.
        float           GetValue(GunValue value) const;
    };

    platform::Ref<Character> targetCharacter;
    // None for a weapon given only a carrier (the mech's own minigun).
    std::optional<Ability> ability;
    int                 damage = 0;
    // The Penetration value + 1; no firing rule reads it.
    int                 penetration = 0;
    float               criProbability = 0.0f;
    float               criDamage = 0.0f;
    // Lowest fraction of the damage a roll can give.
    float               accuracy = 0.0f;
    platform::Ref<platform::AudioSource> audioSource;

    // Once, when mounted: the ability table at level 0, its numbers, then the carrier.
    void                SetProperty(const WeaponInfo& info, Character& character);
    void                SetCharacter(Character& character);
    // Re-derives the combat numbers from the current levels.
    void                SetValue();
    int                 GetLevel(int abilityType, int index) const;
    void                SetLevelUp(int abilityType, int index, int level);
    // Rolls rolled in [accuracy x rolled, rolled], then the critical roll; true when critical.
    bool                GetDamage(int& rolled) const;

    // A hit source of the weapon struck a character.
    virtual void        OnHit(HitCollider& hitCollider, Character& target, int penetrationCount) = 0;
    // A ray of the weapon reached a surface.
    virtual void        OnCollision(const HitCollider::RayHit& hit) { (void)hit; }
    // Fires once, or starts continuous fire.
    virtual void        Attack() = 0;
    // The attack animation is about to fire.
    virtual void        AttackWait() {}
    // Ends continuous fire.
    virtual void        Stop() {}
    virtual void        Reload() {}

protected:
    // The carrier's node; the weapon's own while it has no carrier.
    platform::Transform& CarrierTransform() const;
    void                PlayOnce(const std::shared_ptr<const platform::AudioClip>& clip, float volume) const;
};

}  // namespace game
