/*
 * Numbers the device languages and, through the EnumNames specialization, pairs each enumerator
 * with the text it is stored under. A new language has to be added both to the enum and to
 * kEntries, and the static_assert then runs the EnumUtil check on the result at compile time.
 */
#pragma once

#include "foundation/util/EnumUtil.h"

#include <array>
#include <string_view>

namespace game {

// The device-language enumeration, stored by name. Its order is not the order of
// TableMgr::localizeCode, and nothing converts between the two.
enum class LanguageType {
    English = 0,
    Korean = 1,
    Japanese = 2,
    Chinese_Simplified = 3,
    Chinese_Traditional = 4,
    Portuguese = 5,
    Spanish = 6,
    Indonesian = 7,
    French = 8,
    German = 9,
    Italian = 10,
    Russian = 11,
    Thai = 12,
    Turkish = 13,
    Vietnamese = 14,
    Hindi = 15,
    // Equals the number of languages only while it stays behind them with the next free number.
    Size = 16,
};

template <>
struct EnumNames<LanguageType> {
    static constexpr std::string_view kTypeName = "LanguageType";
    // Seventeen is the sixteen languages plus Size. Too many entries for this length do not
    // compile, while too few leave value-initialized ones at the end.
    static constexpr std::array<EnumEntry<LanguageType>, 17> kEntries{{
        {"English", LanguageType::English},
        {"Korean", LanguageType::Korean},
        {"Japanese", LanguageType::Japanese},
        {"Chinese_Simplified", LanguageType::Chinese_Simplified},
        {"Chinese_Traditional", LanguageType::Chinese_Traditional},
        {"Portuguese", LanguageType::Portuguese},
        {"Spanish", LanguageType::Spanish},
        {"Indonesian", LanguageType::Indonesian},
        {"French", LanguageType::French},
        {"German", LanguageType::German},
        {"Italian", LanguageType::Italian},
        {"Russian", LanguageType::Russian},
        {"Thai", LanguageType::Thai},
        {"Turkish", LanguageType::Turkish},
        {"Vietnamese", LanguageType::Vietnamese},
        {"Hindi", LanguageType::Hindi},
        {"Size", LanguageType::Size},
    }};
};
static_assert(EnumUtil::IsWellFormed<LanguageType>());

}  // namespace game
