#pragma once

#include "foundation/util/SingletonComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

#include <span>
#include <vector>

namespace game {

class NpcCharacter;

// The wave director of the game scene. So far: the one list of live enemies and the queries the
// weapons, skills and the pet make on it. While the director exists it serves these queries to
// the combat layer below (EnemyFeed); destroying it empties the list.
class EnemyMgr : public SingletonComponent<EnemyMgr> {
public:
    // Every live enemy of the scene, in spawn order.
    static inline std::vector<platform::Ref<NpcCharacter>> enemyList;

    // Character.ExplosionForce on every listed enemy.
    static void         SetEnemyExplosion(float force, const platform::Vector3& position, float radius);
    // The listed enemies strictly within radius of centre, alive and not excluded, in list
    // order; with isPetOrder only those of the lowest pet order among them.
    static std::vector<NpcCharacter*> AreaFindEnemys(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                     std::span<NpcCharacter* const> excludes);

protected:
    void                Awake() override;
    void                OnDestroy() override;

private:
    template <typename Excluded>
    static std::vector<NpcCharacter*> FindInArea(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                 const Excluded& isExcluded);
    static void         ServeCombat();
};

}  // namespace game
