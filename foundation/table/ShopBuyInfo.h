#pragma once

#include "foundation/table/ShopTypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

class TableRow;

// One row of "ShopBuyTable" (after its header line): the price of one thing to buy.
struct ShopBuyInfo {
    std::string         Id;                 // 0: its fifth character gives the buy type
    std::string         targetId;           // 1: what is bought; the lookup key
    float               value = 0.0f;       // 2: price
    GoodsType           goodsType = GoodsType::Gold;  // 3: Crystal exactly for "1"
    std::string         expId;              // 4
    std::string         skillid;            // 5: AbilityInfo id the purchase grants, or empty

    // The fifth character: '0' Gacha, '1' Weapon, '2' Character, '3' Pet, '4' Item, any other
    // Skill; none for an id shorter than five characters.
    static std::optional<BuyType> GroupOf(std::string_view id);
    static ShopBuyInfo  FromRow(const TableRow& row);
};

}  // namespace game
