#pragma once

#include "platform/math/Vector3.h"

#include <functional>
#include <span>
#include <vector>

namespace game {

class Character;

// The wave director's enemy queries as the combat layer calls them. The director lives a layer
// up (stage) and installs them while it exists; with nothing installed there are no enemies,
// nothing is pushed and nobody counts as an enemy.
class EnemyFeed {
public:
    // Live enemies within radius of centre (strictly), in spawn order, leaving out the excluded.
    using AreaFind = std::function<std::vector<Character*>(const platform::Vector3& centre, float radius,
                                                           std::span<Character* const> excludes)>;
    // Character.ExplosionForce on every live enemy.
    using Explosion = std::function<void(float force, const platform::Vector3& position, float radius)>;
    // Whether the character is an enemy (the sniper's aimed hit spares allies).
    using IsEnemyTest = std::function<bool(const Character& character)>;

    struct Source {
        AreaFind        areaFindEnemys;
        Explosion       setEnemyExplosion;
        IsEnemyTest     isEnemy;
    };

    static void         Install(Source source);
    static void         Uninstall();
    static bool         IsInstalled();

    static std::vector<Character*> AreaFindEnemys(const platform::Vector3& centre, float radius,
                                                  std::span<Character* const> excludes = {});
    static void         SetEnemyExplosion(float force, const platform::Vector3& position, float radius);
    static bool         IsEnemy(const Character& character);

private:
    static Source&      Installed();
};

}  // namespace game
