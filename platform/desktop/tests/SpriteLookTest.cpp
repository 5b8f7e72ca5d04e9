/*
 * Follows a sprite name to its pixels: a JSON table is parsed into styles, a name is looked up,
 * and a style is drawn into an image. The table tests read both the styles and the captured log,
 * because a bad field is reported and skipped while the parse still succeeds. The test of the
 * shipped table reads it from disk and needs GAME_DATA_DIR to be set. The shape tests fill in
 * their styles by hand, so they do not depend on a table.
 */
#include "platform/base/Log.h"
#include "platform/desktop/FontSet.h"
#include "platform/desktop/ShapeRasterizer.h"
#include "platform/desktop/SpriteStyleTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// The two Icon patterns overlap, so a lookup has to choose between them. Broken holds an unusable
// value in each field the table knows plus one unknown field, and NotAnObject is a bare number;
// Parse still returns true with both present.
constexpr const char* kTable = R"({
    "default": {"shape": "RoundedRect", "color": [0.5, 0.5, 0.5], "radius": 10},
    "sprites": {
        "UI_WHITE": {"shape": "Rect", "color": [1, 1, 1]},
        "Icon_*": {"shape": "Circle", "color": [0, 0, 1]},
        "Icon_Gold_*": {"shape": "Circle", "color": [1, 0.8, 0], "icon": "$"},
        "Badge": {"shape": "Diamond", "color": [1, 0, 0], "outlineColor": [0, 1, 0]},
        "Broken": {"shape": "Hexagon", "color": "red", "radius": -3, "sparkle": true},
        "NotAnObject": 5
    }})";

TEST(SpriteStyleTableTest, NamesFindTheirOwnEntryThenGreyedBaseThenLongestPrefixThenDefault) {
    SpriteStyleTable table;
    // The capture has to exist before Parse runs, because the messages checked at the end are
    // written during parsing.
    LogCapture log;
    ASSERT_TRUE(table.Parse(kTable, "test"));
    struct Case {
        const char*     name;
        const char*     key;
        SpriteShape     shape;
        Color           color;
        const char*     why;
    };
    // Pure red becomes 0.299 * 0.75 = 0.224 in all three channels, so no hue is left.
    const Color greyRed(0.299f * 0.75f, 0.299f * 0.75f, 0.299f * 0.75f, 1.0f);
    const Case cases[] = {
        {"UI_WHITE", "UI_WHITE", SpriteShape::Rect, Color::White(), "its own entry"},
        {"Icon_Gold_02", "Icon_Gold_*", SpriteShape::Circle, Color(1, 0.8f, 0, 1), "the longer prefix wins"},
        {"Icon_Crystal_01", "Icon_*", SpriteShape::Circle, Color::Blue(), "a shorter prefix"},
        {"Badge_gray", "Badge_gray", SpriteShape::Diamond, greyRed, "greyed look of the base"},
        {"Nothing", "default", SpriteShape::RoundedRect, Color(0.5f, 0.5f, 0.5f, 1), "the default"},
        {"Broken", "Broken", SpriteShape::RoundedRect, Color(0.5f, 0.5f, 0.5f, 1), "bad fields keep the default's"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const SpriteStyle& style = table.Find(c.name);
        // The key tells which rule matched: a prefix match reports its pattern, such as Icon_*,
        // while a greyed look reports the full name asked for, although the table has no
        // Badge_gray entry.
        EXPECT_EQ(style.key, c.key);
        EXPECT_EQ(style.shape, c.shape);
        EXPECT_NEAR(style.color.r, c.color.r, 1e-4f);
        EXPECT_NEAR(style.color.g, c.color.g, 1e-4f);
        EXPECT_NEAR(style.color.b, c.color.b, 1e-4f);
    }
    EXPECT_EQ(table.Find("Icon_Gold_01").icon, "$");
    // The -3 is refused and the 10 of the default entry stays.
    EXPECT_FLOAT_EQ(table.Find("Broken").radius, 10.0f);
    EXPECT_TRUE(log.Contains("\"shape\""));
    EXPECT_TRUE(log.Contains("\"color\""));
    EXPECT_TRUE(log.Contains("\"radius\""));
    EXPECT_TRUE(log.Contains("sparkle"));
    EXPECT_TRUE(log.Contains("NotAnObject"));
    // Addresses are compared, not contents, so Find must hand back the same object for a repeated
    // name even when that name has no entry.
    EXPECT_EQ(&table.Find("Nothing"), &table.Find("Nothing")) << "resolved once and kept";
}

TEST(SpriteStyleTableTest, AnUnreadableTableLeavesTheDefaultLook) {
    SpriteStyleTable table;
    LogCapture log;
    EXPECT_FALSE(table.Parse("{not json", "broken"));
    // Valid JSON, but sprites is an array and not an object, so it is refused too and adds no
    // entries.
    EXPECT_FALSE(table.Parse(R"({"sprites": []})", "wrong"));
    EXPECT_EQ(table.EntryCount(), 0);
    EXPECT_EQ(table.Find("UI_WHITE").shape, SpriteShape::RoundedRect);
    EXPECT_TRUE(log.Contains("wrong"));
}

// The names the shipped templates and tables use, and every icon glyph in the shipped table.
TEST(SpriteStyleTableTest, ShippedNamesHaveTheirOwnLooksAndEveryIconHasAGlyph) {
    const char* data = std::getenv("GAME_DATA_DIR");
    // Stops here when the variable is unset, since a path cannot be built from a null pointer.
    ASSERT_NE(data, nullptr);
    std::ifstream file(std::filesystem::path(data) / "Resources" / "UI" / "Sprites.json");
    std::stringstream text;
    text << file.rdbuf();
    SpriteStyleTable table;
    ASSERT_TRUE(table.Parse(text.str(), "Sprites.json"));
    for (const char* name : {"UI_WHITE", "UI_LOADING", "UI_LOADING_03", "UI_COMPANY_LOGO", "UI_SHOP_CRYSTAL_01",
                             "UI_LOBBY_ICON_GOLD", "UI_BTN_YELLOW", "UI_BTN_ICON_GOLD", "UI_BTN_ICON_CRYSTAL", "UI_SKILL_13",
                             "UI_SKILL_14", "Icon_Gold_01", "Icon_Crystal_03", "Icon_Skill_Damage", "Icon_Skill_Armor_gray",
                             "UI_GAME_LOGO", "UI_PARTNER_LOGO_1", "UI_CHECK"}) {
        // A match by prefix or by greying is enough; falling through to the default entry is what
        // fails.
        EXPECT_NE(table.Find(name).key, "default") << name;
    }
    const std::unique_ptr<FontSet> fonts = FontSet::Create();
    if (!fonts) {
        // The name checks above have already run, so a machine without fonts skips just the glyph
        // part.
        GTEST_SKIP() << "no fonts to check the icons with";
    }
    for (const auto& [name, style] : table.Entries()) {
        EXPECT_FALSE(fonts->FirstMissing(style.icon).has_value()) << name << " " << style.icon;
    }
}

struct ShapeCase {
    SpriteShape         shape;
    int                 x;
    int                 y;
    bool                opaque;
    const char*         why;
};

TEST(ShapeRasterizerTest, ShapesCoverWhatTheirNameSays) {
    const ShapeCase cases[] = {
        {SpriteShape::Circle, 32, 32, true, "circle centre"},      {SpriteShape::Circle, 2, 2, false, "circle corner"},
        {SpriteShape::Ring, 32, 32, false, "ring hole"},           {SpriteShape::Ring, 32, 4, true, "ring band"},
        {SpriteShape::RoundedRect, 1, 1, false, "rounded corner"}, {SpriteShape::RoundedRect, 32, 2, true, "flat edge"},
        {SpriteShape::Frame, 32, 32, false, "frame inside"},       {SpriteShape::Frame, 32, 3, true, "frame band"},
        {SpriteShape::Diamond, 32, 4, true, "diamond tip"},        {SpriteShape::Diamond, 6, 6, false, "beside the diamond"},
        {SpriteShape::Rect, 0, 0, true, "rect corner"},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.why);
        SpriteStyle style;
        style.shape = c.shape;
        style.color = Color(0.2f, 0.4f, 0.8f, 1.0f);
        const Image image = ShapeRasterizer::Draw(style);
        ASSERT_EQ(image.Width(), style.size);
        const Color pixel = image.PixelFromBottom(c.x, c.y);
        // Opaque means an alpha above 0.9, so a case marked false accepts a partly covered pixel
        // as well as a clear one.
        EXPECT_EQ(pixel.a > 0.9f, c.opaque) << pixel.a;
        EXPECT_NEAR(pixel.b, 0.8f, 0.01f) << "the colour is kept even where clear, so filtering leaves no dark edge";
    }
}

TEST(ShapeRasterizerTest, OutlineRimsTheFillAndSlicingKeepsTheCorners) {
    SpriteStyle style;
    style.shape = SpriteShape::RoundedRect;
    style.color = Color::White();
    style.outline = 3.0f;
    style.outlineColor = Color::Black();
    const Image image = ShapeRasterizer::Draw(style);
    // Two pixels up from the bottom lies inside the 3 pixel outline, so the black shows here and
    // the white further in.
    EXPECT_LT(image.PixelFromBottom(32, 2).r, 0.1f) << "rim";
    EXPECT_GT(image.PixelFromBottom(32, 32).r, 0.9f) << "fill";
    EXPECT_EQ(style.Border(), 14) << "past the corner radius";
    style.shape = SpriteShape::Circle;
    // The border follows the current shape: changing nothing but the shape takes it from 14 to 0.
    EXPECT_EQ(style.Border(), 0) << "round shapes stretch whole";
    EXPECT_FALSE(style.Sliced());
}

}  // namespace
}  // namespace platform
