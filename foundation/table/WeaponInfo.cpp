/*
 * Builds a weapon record from one row, checking for seven cells before any column is read.
 */
#include "foundation/table/WeaponInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

WeaponInfo WeaponInfo::FromRow(const TableRow& row) {
    row.Require(7);
    WeaponInfo info;
    info.ReadObjectColumns(row);
    info.modelName = row.Text(5);
    info.aniControllerName = row.Text(6);
    return info;
}

}  // namespace game
