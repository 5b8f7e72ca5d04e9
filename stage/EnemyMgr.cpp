#include "stage/EnemyMgr.h"

#include "combat/weapon/EnemyFeed.h"
#include "foundation/table/NpcAbility.h"
#include "stage/NpcCharacter.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {

int PetOrderOf(const NpcCharacter& enemy) {
    return enemy.ability != nullptr ? enemy.ability->petOrder : 0;
}

// Excludes come as enemies from the stage and as characters from the combat layer.
template <typename T>
auto ExcludedBy(std::span<T* const> excludes) {
    return [excludes](const NpcCharacter& enemy) {
        return std::find(excludes.begin(), excludes.end(), &enemy) != excludes.end();
    };
}

}  // namespace

void EnemyMgr::Awake() {
    ServeCombat();
}

void EnemyMgr::OnDestroy() {
    EnemyFeed::Uninstall();
    enemyList.clear();
}

void EnemyMgr::ServeCombat() {
    EnemyFeed::Install({
        .areaFindEnemys =
            [](const platform::Vector3& centre, float radius, std::span<Character* const> excludes) {
                const std::vector<NpcCharacter*> found = FindInArea(centre, radius, false, ExcludedBy(excludes));
                return std::vector<Character*>(found.begin(), found.end());
            },
        .setEnemyExplosion = &EnemyMgr::SetEnemyExplosion,
        .isEnemy = [](const Character& character) { return dynamic_cast<const NpcCharacter*>(&character) != nullptr; },
    });
}

void EnemyMgr::SetEnemyExplosion(float force, const platform::Vector3& position, float radius) {
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        if (NpcCharacter* enemy = listed.Get()) {
            enemy->ExplosionForce(force, position, radius);
        }
    }
}

std::vector<NpcCharacter*> EnemyMgr::AreaFindEnemys(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                    std::span<NpcCharacter* const> excludes) {
    return FindInArea(centre, radius, isPetOrder, ExcludedBy(excludes));
}

template <typename Excluded>
std::vector<NpcCharacter*> EnemyMgr::FindInArea(const platform::Vector3& centre, float radius, bool isPetOrder,
                                                const Excluded& isExcluded) {
    std::vector<NpcCharacter*> kept;
    int lowestPetOrder = std::numeric_limits<int>::max();
    for (const platform::Ref<NpcCharacter>& listed : enemyList) {
        NpcCharacter* enemy = listed.Get();
        if (enemy == nullptr || enemy->isDead || isExcluded(*enemy)) {
            continue;
        }
        if ((enemy->GetTransform().Position() - centre).SqrMagnitude() < radius * radius) {
            kept.push_back(enemy);
            lowestPetOrder = std::min(lowestPetOrder, PetOrderOf(*enemy));
        }
    }
    if (isPetOrder) {
        std::erase_if(kept, [lowestPetOrder](const NpcCharacter* enemy) { return PetOrderOf(*enemy) != lowestPetOrder; });
    }
    return kept;
}

}  // namespace game
