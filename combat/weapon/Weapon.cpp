/*
 * Derives a weapon's combat numbers from its ability table and rolls the damage of a hit from
 * them. SetProperty builds the table before SetValue reads it, and SetLevelUp runs SetValue again
 * so the cached numbers follow the levels. GetDamage works from those cached numbers and does not
 * look at the table. The carrier and its sound emitter are looked up at the moment of use, so
 * either may be absent.
 */
#include "combat/weapon/Weapon.h"

#include "combat/character/Character.h"
#include "combat/character/CharacterAnimator.h"
#include "foundation/table/WeaponInfo.h"
#include "foundation/util/CustomMathf.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace game {

Weapon::Ability::Ability(const WeaponInfo& info) : ObjectAbility(info) {}

float Weapon::Ability::GetValue(GunValue value) const {
    return GetAbility(0, static_cast<int>(value));
}

void Weapon::SetProperty(const WeaponInfo& info, Character& character) {
    ability.emplace(info);
    SetValue();
    SetCharacter(character);
}

void Weapon::SetCharacter(Character& character) {
    targetCharacter = character;
    audioSource = character.SoundEmitter();
}

void Weapon::SetValue() {
    // A weapon without a table keeps the numbers it already has.
    if (!ability) {
        return;
    }
    using Value = Ability::GunValue;
    damage = static_cast<int>(ability->GetValue(Value::Damage));
    // The table holds percentages and the rolls use fractions: 25 becomes 0.25.
    criProbability = ability->GetValue(Value::CriProbability) * 0.01f;
    criDamage = ability->GetValue(Value::CriDamage) * 0.01f;
    penetration = static_cast<int>(ability->GetValue(Value::Penetration)) + 1;
    // The percentage loses its fraction before scaling: 85.9 gives 0.85.
    accuracy = std::trunc(ability->GetValue(Value::Accuracy)) * 0.01f;
}

int Weapon::GetLevel(int abilityType, int index) const {
    return ability ? ability->GetAbilityLevel(abilityType, index) : 0;
}

void Weapon::SetLevelUp(int abilityType, int index, int level) {
    if (!ability) {
        platform::Log::Errorf("Weapon '{}' has no abilities to level up", Name());
        return;
    }
    ability->SetLevelUp(abilityType, index, level);
    // Without this the new level would not reach the damage roll.
    SetValue();
}

bool Weapon::GetDamage(int& rolled) const {
    // A table accuracy outside 0-100 % must not turn the range upside down.
    const float fraction = platform::Mathf::Clamp01(accuracy);
    // With accuracy 0.5 and 100 damage the low end is 50, so the roll below covers 50 to 100.
    const int low = platform::Mathf::RoundToInt(fraction * static_cast<float>(rolled));  // a half goes to the even neighbour
    // The upper bound is exclusive; the + 1 lets the full damage come up.
    rolled = platform::Random::Range(low, rolled + 1);
    return CustomMathf::CriticalDamage(rolled, criProbability, criDamage);
}

platform::Transform& Weapon::CarrierTransform() const {
    if (const Character* carrier = targetCharacter.Get()) {
        return carrier->GetTransform();
    }
    return GetTransform();
}

void Weapon::PlayOnce(const std::shared_ptr<const platform::AudioClip>& clip, float volume) const {
    if (platform::AudioSource* source = audioSource.Get(); source != nullptr && clip) {
        source->PlayOneShot(clip, volume);
    }
}

}  // namespace game
