#include "platform/storage/Settings.h"

#include "platform/base/Log.h"
#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Settings, ParsesKeyValueLines) {
    const LogCapture log;
    const Settings settings = Settings::Parse(
        "# comment line\n"
        "\n"
        "  spaced.key  =  spaced value  \r\n"
        "url = http://host/a?b=c\n"
        "empty =\n"
        "not a setting\n"
        "= no key\n"
        "twice = first\n"
        "twice = second",
        "test");
    EXPECT_EQ(settings.Get("spaced.key"), "spaced value");
    EXPECT_EQ(settings.Get("url"), "http://host/a?b=c");
    EXPECT_EQ(settings.Get("empty"), "");
    EXPECT_EQ(settings.Get("twice"), "second");
    EXPECT_FALSE(settings.Get("not a setting").has_value());
    EXPECT_FALSE(settings.Get("# comment line").has_value());
    EXPECT_TRUE(log.Contains("test line 6"));
    EXPECT_TRUE(log.Contains("test line 7"));
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST(Settings, EnvironmentNameIsUpperCaseWithUnderscores) {
    EXPECT_EQ(Settings::EnvironmentName("device.networkCountry"), "GAME_SETTING_DEVICE_NETWORKCOUNTRY");
    EXPECT_EQ(Settings::EnvironmentName("a-b c9"), "GAME_SETTING_A_B_C9");
}

TEST(Settings, EnvironmentOverridesTheFile) {
    Settings settings = Settings::Parse("test.value = from file", "test");
    EXPECT_EQ(settings.GetString("test.value", "fallback"), "from file");
    const ScopedEnvironmentVariable overridden("GAME_SETTING_TEST_VALUE", "from environment");
    EXPECT_EQ(settings.GetString("test.value", "fallback"), "from environment");
    const ScopedEnvironmentVariable other("GAME_SETTING_TEST_OTHER", "");
    EXPECT_EQ(settings.Get("test.other"), "");
}

struct TypedCase {
    const char*         text;
    int                 asInt;
    float               asFloat;
    bool                asBool;
};

class SettingsTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(SettingsTyped, ReadsTheTypeOrFallsBack) {
    const TypedCase& c = GetParam();
    Settings settings;
    settings.Set("v", c.text);
    const LogCapture log;
    EXPECT_EQ(settings.GetInt("v", -7), c.asInt) << c.text;
    EXPECT_FLOAT_EQ(settings.GetFloat("v", -7.5f), c.asFloat) << c.text;
    EXPECT_EQ(settings.GetBool("v", true), c.asBool) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Cases, SettingsTyped, ::testing::Values(
    TypedCase{"12", 12, 12.0f, true},      // "12" is no bool: fallback true
    TypedCase{"0", 0, 0.0f, false},
    TypedCase{"-3", -3, -3.0f, true},
    TypedCase{"2.5", -7, 2.5f, true},
    TypedCase{"False", -7, -7.5f, false},
    TypedCase{" yes ", -7, -7.5f, true},
    TypedCase{"12abc", -7, -7.5f, true},
    TypedCase{"99999999999", -7, 99999999999.0f, true},
    TypedCase{"", -7, -7.5f, true}));

TEST(Settings, BadNumberIsLogged) {
    Settings settings;
    settings.Set("count", "many");
    const LogCapture log;
    EXPECT_EQ(settings.GetInt("count", 4), 4);
    EXPECT_TRUE(log.Contains("count = \"many\" is not a whole number"));
}

TEST(Settings, CurrentReadsTheDataFolderFile) {
    const ScopedDataFolder folder;
    ASSERT_TRUE(Files::WriteAllText(folder.Path() / Settings::kFileName, "game.name = test run\n"));
    EXPECT_FALSE(Settings::Current().Get("game.name").has_value());
    Settings::ReloadCurrent();
    EXPECT_EQ(Settings::Current().Get("game.name"), "test run");
    Settings::Current().Set("game.name", "in memory");
    EXPECT_EQ(Settings::Current().Get("game.name"), "in memory");
    Settings::ReloadCurrent();
    EXPECT_EQ(Settings::Current().Get("game.name"), "test run");
}

TEST(Settings, MissingFileGivesNoValues) {
    const ScopedDataFolder folder;
    const LogCapture log;
    EXPECT_FALSE(Settings::Load(folder.Path() / "absent.txt").Get("x").has_value());
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace platform
