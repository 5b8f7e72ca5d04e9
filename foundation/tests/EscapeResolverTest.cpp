/*
 * Tests EscapeResolver::Resolve, which replaces backslash escapes in a text with the characters
 * they stand for. Each row gives a text and either the resolved result or no value, and one bad
 * escape refuses the text.
 */
#include "foundation/table/EscapeResolver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game {
namespace {

struct EscapeCase {
    const char*         why;
    std::string         text;
    // No value means the text was refused, which is not the same as an empty result.
    std::optional<std::string> expected;
};

class EscapeResolverTest : public ::testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeResolverTest, ResolvesOrRefuses) {
    const EscapeCase& c = GetParam();
    EXPECT_EQ(EscapeResolver::Resolve(c.text), c.expected) << c.why;
}

// Octal \101 is 65, an A, and \60 is 48, the digit 0. That row builds its expected string with an
// explicit length of 3 because the final zero byte would otherwise end it. Codes are Unicode
// values, so \xE9 becomes the two bytes C3 A9. For control codes the letter case does not matter:
// A gives 1 and z gives 26.
INSTANTIATE_TEST_SUITE_P(Cases, EscapeResolverTest, ::testing::Values(
    EscapeCase{"plain text is unchanged", "Damage: {0}", "Damage: {0}"},
    EscapeCase{"backslash n is a line break", R"(Lv.\nUp)", "Lv.\nUp"},
    EscapeCase{"the control letters", R"(\r\t\f\v\a\b\e)", "\r\t\f\v\a\b\x1B"},
    EscapeCase{"two hex digits", R"(\x41\x7a)", "Az"},
    EscapeCase{"a hex code above 127 comes out as UTF-8", R"(\xE9)", "\xC3\xA9"},
    EscapeCase{"four hex digits", R"(\u00e9\uAC00)", "\xC3\xA9\xEA\xB0\x80"},
    EscapeCase{"control character of a letter", R"(\cA\cz)", "\x01\x1A"},
    EscapeCase{"one to three octal digits", R"(\101\60\0)", std::string("A0\0", 3)},
    EscapeCase{"a fourth octal digit is plain text", R"(\1011)", "A1"},
    EscapeCase{"a doubled backslash is one backslash", R"(a\\b)", R"(a\b)"},
    EscapeCase{"other punctuation stands for itself", R"(\"\,\{)", R"(",{)"},
    EscapeCase{"another letter is an error", R"(\q)", std::nullopt},
    EscapeCase{"a non-octal digit is an error", R"(\8)", std::nullopt},
    EscapeCase{"an underscore is an error", R"(\_)", std::nullopt},
    EscapeCase{"too few hex digits is an error", R"(\x4)", std::nullopt},
    EscapeCase{"a bad hex digit is an error", R"(\u12G4)", std::nullopt},
    EscapeCase{"control of a non-letter is an error", R"(\c1)", std::nullopt},
    EscapeCase{"a backslash at the end is an error", "abc\\", std::nullopt}));

}  // namespace
}  // namespace game
