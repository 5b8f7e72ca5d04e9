#pragma once

#include "foundation/table/ObjectInfo.h"

#include <string>

namespace game {

// One row of "SkillTable". Its innate list holds the skill's per-level values.
struct SkillInfo : ObjectInfo {
    std::string         modelName;          // 5 ShopModelName: shop model and in-game template
    float               coolTime = 0.0f;    // 6 CoolTime, seconds

    static SkillInfo    FromRow(const TableRow& row);
};

}  // namespace game
