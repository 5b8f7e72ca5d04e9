/*
 * Builds a skill record, asking for all seven columns up front because the shared reader asks for
 * only five.
 */
#include "foundation/table/SkillInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

SkillInfo SkillInfo::FromRow(const TableRow& row) {
    row.Require(7);
    SkillInfo info;
    info.ReadObjectColumns(row);
    info.modelName = row.Text(5);
    info.coolTime = row.Float(6);
    return info;
}

}  // namespace game
