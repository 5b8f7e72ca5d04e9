/*
 * Checks that text in many scripts is drawn from a chain of font faces, on a machine that has the
 * fonts. The fixture creates one FontSet for its whole suite, and its tests are skipped when that
 * gives null. They ask which face serves a character, compare measured widths with rendered
 * images, and look through the game's language tables for characters that no face covers. The last
 * test draws a name tag through a font set of its own.
 */
#include "platform/desktop/FontSet.h"
#include "platform/desktop/TextRasterizer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform {
namespace {

struct FontSetTest : ::testing::Test {
    static std::unique_ptr<FontSet> fonts;

    static void SetUpTestSuite() { fonts = FontSet::Create(); }
    static void TearDownTestSuite() { fonts.reset(); }
    void SetUp() override {
        if (!fonts) {
            GTEST_SKIP() << "no Noto Sans on this machine";
        }
    }
    static std::string FamilyOf(char32_t c) { return fonts->Faces()[static_cast<std::size_t>(fonts->FaceFor(c))].family; }
    // Counts the pixels whose alpha is above 128 in columns fromX up to but not including toX,
    // with the range clamped to the image. Pixels are four bytes, alpha last: in an image 10 wide,
    // x 3 in row 2 is byte (2 * 10 + 3) * 4 + 3 = 95.
    static int Lit(const Image& image, int fromX, int toX) {
        int lit = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = std::max(fromX, 0); x < std::min(toX, image.Width()); ++x) {
                lit += image.Pixels()[(static_cast<std::size_t>(y * image.Width() + x)) * 4 + 3] > 128 ? 1 : 0;
            }
        }
        return lit;
    }
};

std::unique_ptr<FontSet> FontSetTest::fonts;

TEST_F(FontSetTest, EachCharacterIsDrawnByTheFirstFaceThatHasIt) {
    struct Case {
        char32_t        character;
        const char*     family;
    };
    const Case cases[] = {
        {U'A', "Noto Sans"},         {U'\u00e9', "Noto Sans"},          {U'\u0416', "Noto Sans"},   // é, Cyrillic
        {U'\u1ea1', "Noto Sans"},                                                                    // Vietnamese
        {U'\u65e5', "Noto Sans CJK JP"}, {U'\u30c6', "Noto Sans CJK JP"}, {U'\ud55c', "Noto Sans CJK JP"},  // Han, kana, Hangul
        {U'\u0e01', "Noto Sans Thai"},   {U'\u0939', "Noto Sans Devanagari"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FamilyOf(c.character), c.family) << static_cast<std::uint32_t>(c.character);
    }
}

TEST_F(FontSetTest, MixedScriptsBecomeOneLineWithOneBaseline) {
    const std::string latin = "Score ";
    const std::string cjk = "\u65e5\u672c\u8a9e";
    const float latinWidth = fonts->Measure(latin, 24);
    const float wholeWidth = fonts->Measure(latin + cjk, 24);
    // Subtracting the Latin part leaves the three ideographs: 3 * 24 = 72, give or take 3.
    EXPECT_NEAR(wholeWidth - latinWidth, 3 * 24.0f, 3.0f) << "ideographs are one em wide";
    const TextImage drawn = fonts->Render(latin + cjk, 24);
    ASSERT_FALSE(drawn.image.Empty());
    EXPECT_NEAR(drawn.advance, wholeWidth, 1.0f);
    EXPECT_GT(drawn.baseline, 18);
    EXPECT_LT(drawn.baseline, drawn.image.Height());
    EXPECT_GT(Lit(drawn.image, static_cast<int>(latinWidth), drawn.image.Width()), 60) << "the ideographs are drawn";
    EXPECT_TRUE(fonts->Render("", 24).image.Empty());
}

TEST_F(FontSetTest, ThaiMarksAndDevanagariSignsAreShapedOntoTheirLetters) {
    // A consonant with a vowel and a tone mark above it takes one consonant's width.
    EXPECT_NEAR(fonts->Measure("\u0e01\u0e35\u0e48", 32), fonts->Measure("\u0e01", 32), 1.0f);
    // The halant joins two consonants into a conjunct narrower than the two apart.
    EXPECT_LT(fonts->Measure("\u0915\u094d\u0937", 32), fonts->Measure("\u0915", 32) + fonts->Measure("\u0937", 32));
}

TEST_F(FontSetTest, EveryShippedLanguageHasAGlyphForEveryCharacter) {
    const char* data = std::getenv("GAME_DATA_DIR");
    ASSERT_NE(data, nullptr);
    const std::filesystem::path folder = std::filesystem::path(data) / "Resources" / "Table" / "Localize";
    // Proves first that FirstMissing can report a gap; if it never did, the loop below would pass
    // without checking anything.
    EXPECT_EQ(fonts->FirstMissing("ok \U0010FFFD"), U'\U0010FFFD') << "a private-use character no font has";
    int tables = 0;
    int lines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path());
        std::string line;
        int lineNumber = 0;
        while (std::getline(in, line)) {
            ++lineNumber;
            ++lines;
            if (const std::optional<char32_t> missing = fonts->FirstMissing(line)) {
                ADD_FAILURE() << entry.path().filename() << ":" << lineNumber << " U+" << std::hex
                              << static_cast<std::uint32_t>(*missing);
                // One failure a file is enough: the rest of its lines are left unread.
                break;
            }
        }
        ++tables;
    }
    // These counts catch a folder that is empty or cut short, where the loop would find nothing
    // missing; the line total must pass 16 * 20 = 320.
    EXPECT_EQ(tables, 16);
    EXPECT_GT(lines, 16 * 20);
}

TEST(TextRasterizerTest, NameTagsShareTheFontSetAndItsFallbacks) {
    // A shared pointer, because the rasterizer is handed the same set that the test holds.
    std::shared_ptr<FontSet> fonts = FontSet::Create();
    if (!fonts) {
        GTEST_SKIP() << "no Noto Sans on this machine";
    }
    const std::unique_ptr<TextRasterizer> tags = TextRasterizer::Create(fonts, 24);
    ASSERT_NE(tags, nullptr);
    const Image tag = tags->Render("\u30ed\u30dc");
    EXPECT_GT(tag.Width(), 2 * 24) << "two kana and the box's padding";
    EXPECT_EQ(TextRasterizer::Create(nullptr), nullptr);
}

}  // namespace
}  // namespace platform
