/*
 * Passes the combat layer's enemy queries to the callbacks held in one shared Source. Each query
 * tests its callback first, so a missing one yields an empty list, no push or false.
 */
#include "combat/weapon/EnemyFeed.h"

namespace game {

EnemyFeed::Source& EnemyFeed::Installed() {
    // Created on first use, so a call made during static initialisation still finds a constructed
    // object.
    static Source source;
    return source;
}

void EnemyFeed::Install(Source source) {
    Installed() = std::move(source);
}

void EnemyFeed::Uninstall() {
    Installed() = Source{};
}

bool EnemyFeed::IsInstalled() {
    // Judged by the area query alone; a Source holding just the other two callbacks reports false
    // here, yet those are still called.
    return static_cast<bool>(Installed().areaFindEnemys);
}

std::vector<Character*> EnemyFeed::AreaFindEnemys(const platform::Vector3& centre, float radius,
                                                  std::span<Character* const> excludes) {
    const Source& source = Installed();
    return source.areaFindEnemys ? source.areaFindEnemys(centre, radius, excludes) : std::vector<Character*>{};
}

void EnemyFeed::SetEnemyExplosion(float force, const platform::Vector3& position, float radius) {
    if (const Source& source = Installed(); source.setEnemyExplosion) {
        source.setEnemyExplosion(force, position, radius);
    }
}

bool EnemyFeed::IsEnemy(const Character& character) {
    const Source& source = Installed();
    return source.isEnemy && source.isEnemy(character);
}

}  // namespace game
