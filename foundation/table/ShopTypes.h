#pragma once

namespace game {

// The small enumerations that classify shop goods; their numbers are fixed by the game's data.
enum class GoodsType { Gold = 0, Crystal = 1, None = 2 };
enum class ShopModel { Character = 0, Weapon = 1, Pet = 2, Item = 3, Skill = 4 };
enum class BuyType { Gacha = 0, Character = 1, Weapon = 2, Pet = 3, Item = 4, Skill = 5 };
enum class EItemType { Shop = 0, Drop = 1 };

}  // namespace game
