/*
 * Builds a shop pack from a four-cell row, deriving gold or crystal from the id.
 */
#include "foundation/table/CashInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

// The match is case-sensitive and works anywhere in the id: "big_crystal" is Crystal, "Crystal_1"
// is Gold.
GoodsType CashInfo::GroupOf(std::string_view id) {
    return id.find("crystal") != std::string_view::npos ? GoodsType::Crystal : GoodsType::Gold;
}

CashInfo CashInfo::FromRow(const TableRow& row) {
    row.Require(4);
    CashInfo info;
    info.Id = row.Text(0);
    info.iconName = row.Text(1);
    info.value = row.Int(2);
    info.buyValue = row.Text(3).empty() ? 0 : row.Int(3);
    info.goodsType = GroupOf(info.Id);
    return info;
}

}  // namespace game
