#pragma once

#include "stage/NpcRanged.h"

namespace game {

// The thrower: lobs acid at where its target stands; the acid, and its own death, leave a pool.
class NpcProjectiles final : public NpcRanged {
public:
    static constexpr float kPoolSize = 0.5f;
    static constexpr float kDeathPoolHeight = 0.1f;

    // The acid pool and the lobbed projectile.
    platform::PrefabRef fragment;
    platform::PrefabRef projectile;

    // The ranged fields, "fragment" and "projectile" (templates).
    void                ReadFields(const platform::FieldReader& fields) override;

    // The body dies, then leaves an acid pool under it.
    void                Dead() override;
    void                AttackStart() override;
    // The lob landed at p.
    void                ProjectileFinish(const platform::Vector3& p);

private:
    // A pool with the thrower's damage; made even when the thrower is gone by the landing.
    static void         MakePool(const platform::PrefabRef& pool, const platform::Vector3& p, int poolDamage);
};

}  // namespace game
