/*
 * Fills the five leading owner columns; a derived record such as SkillInfo reads its own from
 * column 5 on.
 */
#include "foundation/table/ObjectInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

void ObjectInfo::ReadObjectColumns(const TableRow& row) {
    row.Require(5);
    Id = row.Text(0);
    nameId = row.Text(1);
    group = row.Int(2);
    InnateAbility = row.TextList(3);
    PublicAbility = row.TextList(4);
}

}  // namespace game
