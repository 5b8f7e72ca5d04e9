#pragma once

#include "foundation/table/ShopTypes.h"

#include <string>
#include <string_view>

namespace game {

class TableRow;

// One row of "CashShopTable" (after its header line): a pack of gold or crystals.
struct CashInfo {
    std::string         Id;                 // 0: for crystal packs also the store product id
    std::string         iconName;           // 1
    int                 value = 0;          // 2: goods the pack gives
    int                 buyValue = 0;       // 3: crystal price of a gold pack; empty gives 0
    GoodsType           goodsType = GoodsType::Gold;  // the group the id puts the row in

    // An id containing "crystal" is a crystal pack, any other a gold pack.
    static GoodsType    GroupOf(std::string_view id);
    static CashInfo     FromRow(const TableRow& row);
};

}  // namespace game
