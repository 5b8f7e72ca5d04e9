#pragma once

#include "combat/weapon/Gun.h"
#include "platform/time/Routine.h"

#include <string>
#include <vector>

namespace platform {
class ParticleSystem;
}

namespace game {

struct BowDamageInfo;

// Fires physical arrows in four modes that cycle on their own while the player aims: critical,
// piercing, multi-shot and explosive. A marker around the carrier shows the current mode; each
// attack fires the mode current at the animation's wait point, then moves on to the next. Arrow
// damage comes from the bow damage table at the level of the damage slot.
class Bow final : public Gun {
public:
    // Selects the damage array; it is not the mode index.
    enum class BowType { Pirece = 0, Bomber = 1, Multi = 2, Critical = 3 };

    static constexpr int kModeCount = 4;
    static constexpr int kPierceCount = 3;
    static constexpr float kArrowDistance = 999.0f;
    static constexpr float kSelectHideDelay = 0.2f;

    std::vector<std::shared_ptr<const platform::AudioClip>> attackBowSounds;
    std::vector<platform::PrefabRef> bulletPrefabs;
    platform::PrefabRef goSelectEffect;
    platform::PrefabRef goExplosionEffect;
    std::shared_ptr<const platform::AudioClip> bowExplosion;
    platform::Ref<platform::GameObject> goLaserScope;
    // Mode units per second: each mode lasts 0.5 s, the cycle 2 s.
    float               selectSpeed = 2.0f;
    // Width of the multi-shot fan in degrees.
    float               angle = 30.0f;
    int                 oneShotCount = 5;
    platform::Ref<platform::ParticleSystem> selectEffect;
    // The mode clock in [0, 4); its integer part is the mode index.
    float               selectTime = 0.0f;
    // Cycling frozen: the player let go while the marker showed.
    bool                isPause = false;

    // The Gun fields, "attackBowSounds" (sound names), "bulletPrefabs", "goSelectEffect",
    // "goExplosionEffect" (templates), "bowExplosion" (a sound name), "goLaserScope" (a
    // reference into the template), "selectSpeed", "angle", "oneShotCount".
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return true; }

    void                Attack() override;
    void                AttackWait() override;
    // The table damage of an arrow kind at the damage slot's level, clamped to the table.
    int                 GetBowDamage(BowType type) const;
    // Ends the mode display after a shot and moves on to the next mode.
    void                SelectHide();
    int                 Mode() const;
    bool                IsSelectShown() const;

    // Handlers of the arrows' hit sources.
    void                OnHitCritical(HitCollider& hitCollider, Character& target, int penetrationCount);
    void                OnHitPierce(HitCollider& hitCollider, Character& target, int penetrationCount);
    void                OnHitMulti(HitCollider& hitCollider, Character& target, int penetrationCount);
    void                OnHitExplosion(HitCollider& hitCollider, Character& target, int penetrationCount);
    // The explosive arrow ended on scenery or ran out of reach.
    void                OnNoneTargetHit(HitCollider& hitCollider);

    // Each arrow kind whose table array covers fewer than levels damage levels, as one log
    // line apiece; empty when the table covers them all.
    static std::vector<std::string> CheckDamageTable(const BowDamageInfo& info, int levels);

protected:
    void                Start() override;
    void                Update() override;

private:
    using ArrowHit = void (Bow::*)(HitCollider&, Character&, int);

    void                MakeSelectEffect();
    void                CheckDamageLevels() const;
    void                SetSelectShown(bool isShown);
    void                SetLaserScopeShown(bool isShown);
    void                FireSingle(int mode, const platform::PrefabRef& prefab);
    void                FireMulti(const platform::PrefabRef& prefab);
    // An arrow flying dir from the shot's start, its hit source set up with the handler.
    void                SpawnArrow(const platform::PrefabRef& prefab, const platform::Vector3& dir,
                                   const platform::Quaternion& rotation, int count, ArrowHit onHit,
                                   bool explodes);
    void                ArrowHitRoll(BowType type, Character& target) const;
    platform::Routine   SelectHideLater();
};

}  // namespace game
