#pragma once

#include "foundation/table/ObjectInfo.h"

#include <string>

namespace game {

// One row of "WeaponTable". The public ability list follows Weapon::Ability::GunValue.
struct WeaponInfo : ObjectInfo {
    std::string         modelName;          // 5 ModelName: template under Model/Weapon
    std::string         aniControllerName;  // 6 AniControllerName: the player's controller with it

    static WeaponInfo   FromRow(const TableRow& row);
};

}  // namespace game
