/*
 * Builds a price record from a row and derives the buy type from the id.
 */
#include "foundation/table/ShopBuyInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

std::optional<BuyType> ShopBuyInfo::GroupOf(std::string_view id) {
    if (id.size() < 5) {
        return std::nullopt;
    }
    // The digits do not match BuyType's own numbers: '1' means Weapon, whose value is 2, so a
    // plain cast would swap weapons and characters.
    switch (id[4]) {
    case '0': return BuyType::Gacha;
    case '1': return BuyType::Weapon;
    case '2': return BuyType::Character;
    case '3': return BuyType::Pet;
    case '4': return BuyType::Item;
    default: return BuyType::Skill;
    }
}

ShopBuyInfo ShopBuyInfo::FromRow(const TableRow& row) {
    row.Require(6);
    ShopBuyInfo info;
    info.Id = row.Text(0);
    info.targetId = row.Text(1);
    info.value = row.Float(2);
    info.goodsType = row.Text(3) == "1" ? GoodsType::Crystal : GoodsType::Gold;
    info.expId = row.Text(4);
    info.skillid = row.Text(5);
    return info;
}

}  // namespace game
