/*
 * Builds an item record and tells shop items from drops by their id.
 */
#include "foundation/table/ShopItemInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

std::optional<EItemType> ShopItemInfo::GroupOf(std::string_view id) {
    if (id.size() < 3) {
        return std::nullopt;
    }
    // "item001" leaves "item" and is a shop item, but "item0012" leaves "item0" and counts as a
    // drop.
    return id.substr(0, id.size() - 3) == "item" ? EItemType::Shop : EItemType::Drop;
}

ShopItemInfo ShopItemInfo::FromRow(const TableRow& row) {
    row.Require(2);
    ShopItemInfo info;
    info.Id = row.Text(0);
    info.modelName = row.Text(1);
    for (std::size_t column = 2; column < row.Size(); ++column) {
        // Skipped cells close up, so a position in value need not match its column.
        if (!row.Text(column).empty()) {
            info.value.push_back(row.Float(column));
        }
    }
    return info;
}

}  // namespace game
