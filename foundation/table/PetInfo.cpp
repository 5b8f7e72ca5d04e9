/*
 * Builds a pet record from the shared owner columns alone.
 */
#include "foundation/table/PetInfo.h"

namespace game {

PetInfo PetInfo::FromRow(const TableRow& row) {
    PetInfo info;
    info.ReadObjectColumns(row);
    return info;
}

}  // namespace game
