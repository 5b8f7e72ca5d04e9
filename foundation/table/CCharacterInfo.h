#pragma once

#include "foundation/table/ObjectInfo.h"

#include <string>

namespace game {

// One row of "CharacterTable": the default "Spu" and one row per skin sold, keyed by the
// skin's shop-buy row id.
struct CCharacterInfo : ObjectInfo {
    std::string         modelName;          // 5 ModelName

    static CCharacterInfo FromRow(const TableRow& row);
};

}  // namespace game
