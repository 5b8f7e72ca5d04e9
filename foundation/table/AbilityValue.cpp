/*
 * Reads one ability's values; the third cell is itself a list, whose element index is the level.
 */
#include "foundation/table/AbilityValue.h"

#include "foundation/table/TableRow.h"

namespace game {

AbilityValue AbilityValue::FromRow(const TableRow& row) {
    row.Require(3);
    AbilityValue value;
    value.Id = row.Text(0);
    value.infoId = row.Text(1);
    value.levelValue = row.FloatList(2);
    return value;
}

}  // namespace game
