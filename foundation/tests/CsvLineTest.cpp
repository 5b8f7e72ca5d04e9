/*
 * Tests how CsvLine breaks table text into lines, cells and numbers, and that lines written by
 * CustomMathf::StringCsvArray split back into the same texts. Lists are nested by quoting a whole
 * list as one cell, and each pass of SplitCells removes one layer of quotes, so nested data is
 * read by splitting the result again. Number conversion builds on the same splitting and refuses
 * the whole line when one cell does not convert.
 */
#include "foundation/table/CsvLine.h"
#include "foundation/util/CustomMathf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game {
namespace {

using Cells = std::vector<std::string>;

// In these rows includeEmpty matters only for an empty line: one empty cell when on, no cell when
// off. The default replaces empty cells under either setting.
struct SplitCase {
    const char*         why;
    std::string         line;
    bool                includeEmpty;
    std::string         defaultValue;
    Cells               expected;
};

class SplitCellsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCellsTest, GivesTheCellsOfTheLine) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(CsvLine::SplitCells(c.line, c.includeEmpty, c.defaultValue), c.expected) << c.why;
}

// The unbalanced row fits a rule that a comma separates when an even number of quotes follows it.
// In a,"b,c the first comma has one quote after it and stays in the cell, while the second has
// none and splits. The stray quote remains in the text.
INSTANTIATE_TEST_SUITE_P(Cases, SplitCellsTest, ::testing::Values(
    SplitCase{"plain cells", "a,b,c", true, "", {"a", "b", "c"}},
    SplitCase{"a quoted comma stays in its cell, the quotes go", R"(a,"b,c",d)", true, "", {"a", "b,c", "d"}},
    SplitCase{"doubled quotes become one", R"(x,"say ""hi""",y)", true, "", {"x", R"(say "hi")", "y"}},
    SplitCase{"empty line with the switch on is one empty cell", "", true, "", {""}},
    SplitCase{"empty line with the switch off is no cell", "", false, "", {}},
    SplitCase{"a lone empty cell with the switch off is kept when there are two", ",", false, "", {"", ""}},
    SplitCase{"empty cells take the default", "1,,3", false, "0", {"1", "0", "3"}},
    SplitCase{"a cell of only quotes is empty and takes the default", R"(a,"",b)", true, "z", {"a", "z", "b"}},
    SplitCase{"blanks are part of a cell", " a , b", true, "", {" a ", " b"}},
    SplitCase{"an unbalanced quote keeps the commas after it", R"(a,"b,c)", true, "", {"a,\"b", "c"}},
    SplitCase{"the list cell of an owner record", R"(y1h,wn01,1,,"y1h_oh,y1h_dmg")", true, "",
              {"y1h", "wn01", "1", "", "y1h_oh,y1h_dmg"}}));

TEST(CsvLineTest, NestedStageListsSplitLevelByLevel) {
    // A wave line: one cell holding a list of enemy entries, each itself a quoted list.
    const std::string line = R"("""Walker,1,12,5,normal"",""Officer,,4,2,boss""")";
    // The first pass strips the outer quotes and halves the doubled ones, leaving one cell with
    // two quoted entries. The second pass gives the two entries without quotes, and the third
    // gives the fields, where the empty one after Officer keeps its place.
    const Cells cells = CsvLine::SplitCells(line, true, "");
    ASSERT_EQ(cells.size(), 1u);
    const Cells entries = CsvLine::SplitCells(cells[0], true, "");
    ASSERT_EQ(entries, (Cells{"Walker,1,12,5,normal", "Officer,,4,2,boss"}));
    EXPECT_EQ(CsvLine::SplitCells(entries[1], false, ""), (Cells{"Officer", "", "4", "2", "boss"}));
}

// With a single entry the inner quotes are easy to forget. Had the cell only one layer, the first
// pass would give bare Walker,1,12,5,normal and the second would break it into five cells instead
// of one entry.
TEST(CsvLineTest, SingleEntryWaveNeedsTheInnerQuotes) {
    const Cells entries = CsvLine::SplitCells(CsvLine::SplitCells(R"("""Walker,1,12,5,normal""")", true, "")[0], true, "");
    EXPECT_EQ(entries, (Cells{"Walker,1,12,5,normal"}));
}

struct NumberCase {
    const char*         why;
    std::string         line;
    std::string         defaultValue;
    // No value means that a cell failed to convert, which differs from an empty vector, the valid
    // result for an empty line.
    std::optional<std::vector<float>> expected;
};

class SplitFloatsTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(SplitFloatsTest, ConvertsEveryCellOrFails) {
    const NumberCase& c = GetParam();
    // The switch is off so that an empty line gives no cells. With it on there would be one empty
    // cell, which cannot convert when the default is empty too.
    EXPECT_EQ(CsvLine::SplitCsvLine<float>(c.line, false, c.defaultValue), c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitFloatsTest, ::testing::Values(
    NumberCase{"decimals with a point", "1,2.5,4", "", std::vector<float>{1.0f, 2.5f, 4.0f}},
    NumberCase{"an empty list is no values", "", "", std::vector<float>{}},
    NumberCase{"signs and exponents", "-1.5,+2,1e2", "", std::vector<float>{-1.5f, 2.0f, 100.0f}},
    NumberCase{"an empty element with an empty default fails", "1,,3", "", std::nullopt},
    NumberCase{"an empty element takes a numeric default", "1,,3", "0", std::vector<float>{1.0f, 0.0f, 3.0f}},
    NumberCase{"a comma decimal is two cells", "\"2,5\"", "", std::nullopt},
    NumberCase{"letters fail", "1,x", "", std::nullopt},
    NumberCase{"not-a-number fails", "nan", "", std::nullopt}));

TEST(CsvLineTest, IntegersRejectFractionsAndText) {
    EXPECT_EQ(CsvLine::SplitCsvLine<int>("10,-5,+7", false, ""), (std::vector<int>{10, -5, 7}));
    EXPECT_EQ(CsvLine::SplitCsvLine<int>("1.5", false, ""), std::nullopt);
    EXPECT_EQ(CsvLine::SplitCsvLine<int>("abc", false, ""), std::nullopt);
    // The value is above the int maximum of 2147483647, and the result is a failure, not a wrapped
    // or clamped number.
    EXPECT_EQ(CsvLine::SplitCsvLine<int>("99999999999", false, ""), std::nullopt) << "out of range";
}

TEST(CsvLineTest, LinesWrittenByStringCsvArraySplitBackToTheSameTexts) {
    // Each text stresses one quoting rule. For example "quoted", quotes included, is written with
    // three quotes on each side, and reading must remove only the added ones. The split uses an
    // empty default because any other would replace the empty fourth text.
    const Cells texts = {"plain", "with,comma", R"(say "hi")", "", R"("quoted")", "a\"b,c"};
    const std::string line = CustomMathf::StringCsvArray(texts);
    EXPECT_EQ(CustomMathf::SplitCsvLine<std::string>(line, true, ""), texts) << line;
}

struct LinesCase {
    const char*         why;
    std::string         text;
    std::vector<std::string> expected;
};

class SplitLinesTest : public ::testing::TestWithParam<LinesCase> {};

TEST_P(SplitLinesTest, BreaksAtEveryLineEnd) {
    const LinesCase& c = GetParam();
    // SplitLines returns views, so they are copied into strings to compare them with the expected
    // list.
    const std::vector<std::string_view> lines = CsvLine::SplitLines(c.text);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), c.expected) << c.why;
}

// CR LF is joined into one break only in that order; LF CR leaves an empty line between its two
// breaks. In the last row the escape \xBF ends at the k because k is no hex digit; a key starting
// with a to f would be swallowed into the escape.
INSTANTIATE_TEST_SUITE_P(Cases, SplitLinesTest, ::testing::Values(
    LinesCase{"line feeds", "a\nb", {"a", "b"}},
    LinesCase{"carriage returns alone", "a\rb", {"a", "b"}},
    LinesCase{"CR LF is one break", "a\r\nb\r\n", {"a", "b"}},
    LinesCase{"a final break makes no extra line", "a\n", {"a"}},
    LinesCase{"a blank line inside stays", "a\n\nb", {"a", "", "b"}},
    LinesCase{"LF CR is two breaks", "a\n\rb", {"a", "", "b"}},
    LinesCase{"an empty text has no line", "", {}},
    LinesCase{"a byte-order mark is dropped", "\xEF\xBB\xBFkey,text", {"key,text"}}));

}  // namespace
}  // namespace game
