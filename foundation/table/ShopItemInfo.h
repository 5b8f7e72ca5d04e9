#pragma once

#include "foundation/table/ShopTypes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TableRow;

// One row of "ItemTable" (after its header line): a run item ("item001") or a drop ("drop001").
struct ShopItemInfo {
    std::string         Id;                 // 0
    std::string         modelName;          // 1: template under Model/Item/Shop or Model/Item/Drop
    std::vector<float>  value;              // 2 to the end: every non-empty cell, in order

    // "item" plus three characters is a shop item, anything else a drop; none for an id
    // shorter than three characters.
    static std::optional<EItemType> GroupOf(std::string_view id);
    static ShopItemInfo FromRow(const TableRow& row);
};

}  // namespace game
