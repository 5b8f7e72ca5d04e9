#pragma once

#include "foundation/table/ObjectInfo.h"

namespace game {

// One row of "PetTable": only the common owner columns.
struct PetInfo : ObjectInfo {
    static PetInfo      FromRow(const TableRow& row);
};

}  // namespace game
