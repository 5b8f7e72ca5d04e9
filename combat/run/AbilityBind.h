#pragma once

#include "foundation/table/AbilityInfo.h"
#include "foundation/table/AbilityValue.h"

#include <algorithm>

namespace game {

// One ability of the run that can be levelled: its description, its values and its run level.
struct AbilityBind {
    AbilityInfo         aInfo;
    AbilityValue        aValue;
    int                 level = 0;

                        AbilityBind(const AbilityInfo& info, const AbilityValue& value) : aInfo(info), aValue(value) {}

    int                 code() const { return aInfo.code; }
    // The highest level the value list holds.
    int                 LastLevel() const { return std::max(static_cast<int>(aValue.levelValue.size()) - 1, 0); }
    int                 ClampLevel(int wanted) const { return std::clamp(wanted, 0, LastLevel()); }
};

}  // namespace game
