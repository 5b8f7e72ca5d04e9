#pragma once

namespace game {

// What a shop row sells; the profile's AddItem files a bought id by it.
enum class ShopModel {
    Character = 0,
    Weapon = 1,
    Pet = 2,
    Item = 3,
    Skill = 4,
};

}  // namespace game
