/*
 * Reads a character row: ReadObjectColumns fills the inherited part, cell 5 the model name.
 */
#include "foundation/table/CCharacterInfo.h"

#include "foundation/table/TableRow.h"

namespace game {

CCharacterInfo CCharacterInfo::FromRow(const TableRow& row) {
    row.Require(6);
    CCharacterInfo info;
    info.ReadObjectColumns(row);
    info.modelName = row.Text(5);
    return info;
}

}  // namespace game
