/*
 * Pins down the composite formatter and the single-value one through tables of cases. Valid
 * formats must give the exact text and log nothing; malformed ones must come back unchanged with
 * one logged line. Further tests cover the variadic entry point and FormatNumber. Most number
 * cases go through FormatList, so they exercise the item parser and NumberFormat together.
 */
#include "platform/text/TextFormat.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace platform {
namespace {

// Shared by the valid and the malformed suites; the malformed one does not read the expected text.
struct FormatCase {
    const char*            format;
    std::vector<FormatArg> args;
    const char*            expected;
};

class CompositeFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(CompositeFormat, WritesTheExpectedText) {
    const FormatCase& c = GetParam();
    // Created before the call so that whatever the call logs is caught.
    LogCapture capture;
    EXPECT_EQ(TextFormat::FormatList(c.format, c.args), c.expected);
    // The streamed message is evaluated only when the check fails, and then there is a first line
    // to read.
    EXPECT_TRUE(capture.Lines().empty()) << capture.Lines().front();
}

// Some less obvious results. -1 in hexadecimal has 8 digits as an int and 16 as a 64-bit value, so
// arguments keep their width. 2.675f is stored slightly below 2.675 yet must give 2.68, so
// rounding the stored binary value is not enough. -0.04 rounds to zero and loses its sign. The
// last comma in "#,##0,K" divides by 1000: 1234567 becomes 1,235K. Pattern digits fill from the
// right, so 1234 in "###-###-###" leaves the first dash in place: "-1-234". An empty negative
// section falls back to the first one with a minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, CompositeFormat, testing::Values(
    // The callers' plain placeholders.
    FormatCase{"{0} / {1}", {3, 10}, "3 / 10"},
    FormatCase{"Wave {0}", {12}, "Wave 12"},
    FormatCase{"+{0}", {15}, "+15"},
    FormatCase{"Lv.{0}", {std::string("7")}, "Lv.7"},
    FormatCase{"{1}{0}{1}", {"a", "b"}, "bab"},
    FormatCase{"no placeholders", {}, "no placeholders"},
    FormatCase{"{{0}} {{{0}}}", {5}, "{0} {5}"},
    // Minimum digits and hexadecimal.
    FormatCase{"{0:D2}:{1:D2}", {9, 5}, "09:05"},
    FormatCase{"{0:D2}", {123}, "123"},
    FormatCase{"{0:D3}", {-7}, "-007"},
    FormatCase{"[{0:X2}{1:X2}{2:X2}]", {255, 0, 10}, "[FF000A]"},
    FormatCase{"{0:x}", {255}, "ff"},
    FormatCase{"{0:X}", {-1}, "FFFFFFFF"},
    FormatCase{"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
    // Thousands separators.
    FormatCase{"{0:N0}", {1234567}, "1,234,567"},
    FormatCase{"{0:N0}", {-1234}, "-1,234"},
    FormatCase{"{0:N}", {1234.5}, "1,234.50"},
    FormatCase{"{0:#,##0}", {1234567}, "1,234,567"},
    FormatCase{"{0:#,##0}", {0}, "0"},
    FormatCase{"{0:#,###}", {0}, ""},
    FormatCase{"{0:#,###}", {15}, "15"},
    FormatCase{"{0:#,##0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
    // Fixed decimals; an exact half of the shown digits rounds away from zero.
    FormatCase{"{0:F1}", {2.25f}, "2.3"},
    FormatCase{"{0:F1}", {-2.25}, "-2.3"},
    FormatCase{"{0:F2}", {2.675f}, "2.68"},
    FormatCase{"{0:F0}", {0.5}, "1"},
    FormatCase{"{0:F}", {3}, "3.00"},
    FormatCase{"{0:0.0}", {0.96f}, "1.0"},
    FormatCase{"{0:0.0}", {-0.04}, "0.0"},
    FormatCase{"{0:N2}", {1234.567}, "1,234.57"},
    FormatCase{"{0:N0}", {1e20}, "100,000,000,000,000,000,000"},
    FormatCase{"{0:F2}", {1e-10}, "0.00"},
    FormatCase{"{0:F3}", {99.9995}, "100.000"},
    FormatCase{"{0:D0}", {0}, "0"},
    FormatCase{"{0:0.00}", {5}, "5.00"},
    FormatCase{"{0:#,##0.00}", {-0.001}, "0.00"},
    FormatCase{"{0:00}", {7}, "07"},
    FormatCase{"{0:00}", {7.5f}, "08"},
    FormatCase{"{0:0.##}", {1.5}, "1.5"},
    FormatCase{"{0:0.##}", {2.0}, "2"},
    FormatCase{"{0:#.##}", {0.5}, ".5"},
    FormatCase{"{0:0%}", {0.25f}, "25%"},
    FormatCase{"{0:#,##0,K}", {1234567}, "1,235K"},
    FormatCase{"{0:###-###-###}", {123456789}, "123-456-789"},
    FormatCase{"{0:###-###-###}", {1234}, "-1-234"},
    FormatCase{"{0:'#'0}", {3}, "#3"},
    FormatCase{"{0:\\#0}", {3}, "#3"},
    FormatCase{"{0:0;(0);zero}", {-5}, "(5)"},
    FormatCase{"{0:0;(0);zero}", {0}, "zero"},
    FormatCase{"{0:0;;zero}", {-5}, "-5"},
    // Defaults and texts.
    FormatCase{"{0}", {0.1f}, "0.1"},
    FormatCase{"{0}", {2.5}, "2.5"},
    FormatCase{"{0}", {1e20}, "1E+20"},
    FormatCase{"{0}", {0.00001}, "1E-05"},
    FormatCase{"{0}", {-0.0f}, "0"},
    FormatCase{"{0}", {std::numeric_limits<double>::quiet_NaN()}, "NaN"},
    FormatCase{"{0:D2}", {"text"}, "text"},
    FormatCase{"{0}", {static_cast<const char*>(nullptr)}, ""},
    // Alignment.
    FormatCase{"[{0,4}]", {7}, "[   7]"},
    FormatCase{"[{0,-4}]", {7}, "[7   ]"},
    FormatCase{"[{0,5:D2}]", {7}, "[   07]"}));

class MalformedFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(MalformedFormat, IsLoggedAndReturnedUnchanged) {
    const FormatCase& c = GetParam();
    LogCapture capture;
    // The expected text is the format itself, which is why the cases leave their third field
    // empty.
    EXPECT_EQ(TextFormat::FormatList(c.format, c.args), c.format);
    // Exactly one line, because the scan ends at the first error.
    EXPECT_EQ(capture.Lines().size(), 1u);
    EXPECT_TRUE(capture.Contains("Bad text format"));
}

// Similar cases stop at different steps. "{1}" parses but has no second argument, while
// "{9999999}" has too many digits to be read. "{0,99999}" is a readable number above the alignment
// limit. D and X refuse floating-point values, and D100 exceeds the largest precision of 99.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedFormat, testing::Values(
    FormatCase{"{0", {1}, ""},
    FormatCase{"{", {1}, ""},
    FormatCase{"}", {1}, ""},
    FormatCase{"a } b", {1}, ""},
    FormatCase{"{x}", {1}, ""},
    FormatCase{"{}", {1}, ""},
    FormatCase{"{1}", {1}, ""},
    FormatCase{"{0}", {}, ""},
    FormatCase{"{0:D2}", {1.5f}, ""},
    FormatCase{"{0:X2}", {1.5}, ""},
    FormatCase{"{0:Q2}", {1}, ""},
    FormatCase{"{0:D100}", {1}, ""},
    FormatCase{"{0,}", {1}, ""},
    FormatCase{"{0,99999}", {1}, ""},
    FormatCase{"{0:a{b}", {1}, ""},
    FormatCase{"{9999999}", {1}, ""}));

TEST(TextFormat, VariadicFormAcceptsEveryArgumentKind) {
    const std::string name = "Gun";
    // 4.25 with F1 is an exact half and rounds away from zero to 4.3.
    EXPECT_EQ(TextFormat::Format("{0} {1} {2} {3:F1} {4} {5}", 1, std::int64_t{2}, 3.5f, 4.25, name, "x"),
              "1 2 3.5 4.3 Gun x");
    EXPECT_EQ(TextFormat::Format("{0}", static_cast<unsigned short>(65535)), "65535");
    // With no arguments the list is empty, but doubled braces still collapse.
    EXPECT_EQ(TextFormat::Format("100% {{sure}}"), "100% {sure}");
    // Larger than a signed 32-bit integer can hold, so a narrowing conversion would show up as a
    // wrong number.
    EXPECT_EQ(TextFormat::Format("{0}", 4000000000u), "4000000000");
}

struct NumberCase {
    FormatArg   value;
    const char* pattern;
    const char* expected;
};

class FormatNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(FormatNumber, WritesTheExpectedText) {
    const NumberCase& c = GetParam();
    // Logging is not checked here, so the refused pattern "Q" can share the table with the valid
    // ones.
    EXPECT_EQ(TextFormat::FormatNumber(c.value, c.pattern), c.expected);
}

// 999.5 rounds up and carries into a new digit group, giving 1,000. An empty pattern writes the
// value in its default form, and 0 under "#,###" writes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, FormatNumber, testing::Values(
    NumberCase{100, "#,##0", "100"},
    NumberCase{1000, "#,##0", "1,000"},
    NumberCase{999999, "#,##0", "999,999"},
    NumberCase{-1000, "#,##0", "-1,000"},
    NumberCase{1234.5f, "#,##0", "1,235"},
    NumberCase{999.5, "#,##0", "1,000"},
    NumberCase{1234.5, "#,##0.00", "1,234.50"},
    NumberCase{0, "#,###", ""},
    NumberCase{5, "", "5"},
    NumberCase{5, "Q", "Q"}));

}  // namespace
}  // namespace platform
