/*
 * Tests how EnumUtil maps between enum values and the names listed in an EnumNames specialisation.
 * Two test enums supply such tables, one sound and one with a repeated value, and both are checked
 * at compile time. Parse is then run over names and numbers, together with the log line it writes
 * when a text is not a known name.
 */
#include "foundation/util/EnumUtil.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace game {

// The missing 2 and the negative value give Parse a number to refuse and a signed one to accept.
enum class Fruit { Apple = 0, Banana = 1, Cherry = 3, Lemon = -2 };

template <>
struct EnumNames<Fruit> {
    static constexpr std::string_view kTypeName = "Fruit";
    static constexpr std::array<EnumEntry<Fruit>, 4> kEntries{{
        {"Apple", Fruit::Apple}, {"Banana", Fruit::Banana}, {"Cherry", Fruit::Cherry}, {"Lemon", Fruit::Lemon}}};
};
static_assert(EnumUtil::IsWellFormed<Fruit>());

namespace {

enum class Broken { A, B };

}  // namespace

// A specialisation must stand in a namespace enclosing the template, so the unnamed namespace is
// closed before it and reopened after.
template <>
struct EnumNames<Broken> {
    static constexpr std::string_view kTypeName = "Broken";
    // Both names point to Broken::A on purpose, which is the repeat the assertion below expects to
    // be found.
    static constexpr std::array<EnumEntry<Broken>, 2> kEntries{{{"A", Broken::A}, {"B", Broken::A}}};
};
static_assert(!EnumUtil::IsWellFormed<Broken>(), "a repeated value is caught at compile time");

namespace {

struct ParseCase {
    const char*          text;
    std::optional<Fruit> expected;
    bool                 logs;
};

class EnumParse : public testing::TestWithParam<ParseCase> {};

TEST_P(EnumParse, GivesTheDefinedValueOrNone) {
    const ParseCase& c = GetParam();
    platform::LogCapture capture;
    EXPECT_EQ(EnumUtil::Parse<Fruit>(c.text), c.expected);
    // The line is logged whenever the text is no name, even if it then converts as a number: "3"
    // gives Cherry and still logs "Fruit3". Only an exact name stays silent.
    if (c.logs) {
        ASSERT_EQ(capture.Lines().size(), 1u);
        EXPECT_EQ(capture.Lines()[0], std::string("Not found Enum-Value : Fruit") + c.text);
    } else {
        EXPECT_TRUE(capture.Lines().empty());
    }
}

// Numbers may carry one sign but no blanks, and one too large for the type is refused instead of
// wrapped.
INSTANTIATE_TEST_SUITE_P(Cases, EnumParse, testing::Values(
    ParseCase{"Banana", Fruit::Banana, false},
    ParseCase{"Lemon", Fruit::Lemon, false},
    ParseCase{"3", Fruit::Cherry, true},       // a defined number converts, with the log line
    ParseCase{"+1", Fruit::Banana, true},
    ParseCase{"-2", Fruit::Lemon, true},
    ParseCase{"2", std::nullopt, true},        // a number that names no value is refused
    ParseCase{"99999999999999999999", std::nullopt, true},
    ParseCase{"banana", std::nullopt, true},   // names are case-sensitive
    ParseCase{" Banana", std::nullopt, true},
    ParseCase{"1 ", std::nullopt, true},
    ParseCase{"+-1", std::nullopt, true},
    ParseCase{"-", std::nullopt, true},
    ParseCase{"", std::nullopt, true}));

TEST(EnumUtil, NamesOnlyDefinedValues) {
    EXPECT_EQ(EnumUtil::Name(Fruit::Cherry), "Cherry");
    // The cast makes a value without an entry; its name is empty.
    EXPECT_EQ(EnumUtil::Name(static_cast<Fruit>(2)), "");
    EXPECT_TRUE(EnumUtil::IsDefined(Fruit::Lemon));
    EXPECT_FALSE(EnumUtil::IsDefined(static_cast<Fruit>(2)));
}

}  // namespace
}  // namespace game
