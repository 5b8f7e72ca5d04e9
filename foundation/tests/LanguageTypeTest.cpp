/*
 * Runs a table of texts through EnumUtil::Parse for LanguageType, comparing the parsed value and
 * the presence of the not-found log line, then spot-checks the reverse lookup and the Size
 * enumerator.
 */
#include "foundation/table/LanguageType.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

struct ParseCase {
    std::string         text;
    std::optional<LanguageType> expected;
    bool                logged;
};

TEST(LanguageTypeTest, ParsesNamesSilentlyAndNumbersWithTheNotFoundLine) {
    // Logging and failing are separate results: "3" parses to Chinese_Simplified and still logs,
    // while "korean" logs and gives nullopt because names match by exact case.
    const ParseCase cases[] = {
        {"Korean", LanguageType::Korean, false},
        {"Chinese_Traditional", LanguageType::Chinese_Traditional, false},
        {"Hindi", LanguageType::Hindi, false},
        {"3", LanguageType::Chinese_Simplified, true},
        {"korean", std::nullopt, true},
        {"Klingon", std::nullopt, true},
    };
    for (const ParseCase& c : cases) {
        platform::LogCapture log;
        EXPECT_EQ(EnumUtil::Parse<LanguageType>(c.text), c.expected) << c.text;
        EXPECT_EQ(log.Contains("Not found Enum-Value : LanguageType" + c.text), c.logged) << c.text;
    }
    EXPECT_EQ(EnumUtil::Name(LanguageType::Vietnamese), "Vietnamese");
    EXPECT_EQ(static_cast<int>(LanguageType::Size), 16);
}

}  // namespace
}  // namespace game
