/*
 * Checks how the local device answers are worked out from settings and environment variables, how
 * pages are handed to the URL opener, and how the current instance is replaced. Most tests build a
 * Settings object of their own and pass it in; one goes through a settings file in a scratch data
 * folder instead. Environment variables are changed through scoped guards, and a test that
 * installs a fake in a global slot installs null before it ends, so that later tests start from
 * the local implementations.
 */
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeUrlOpener.h"
#include "platform/sdk/LocalDeviceInfo.h"
#include "platform/sdk/UrlOpener.h"

#include "platform/storage/Files.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/ScopedEnvironmentVariable.h"
#include "platform/storage/Settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace platform {
namespace {

// One row of the locale table. A nullopt stands for a variable that is not set, while "" sets it
// to an empty value; the two are kept apart because an empty LC_ALL must fall through to the next
// variable.
struct LocaleCase {
    const char*         why;
    std::optional<const char*> lcAll;
    std::optional<const char*> lcMessages;
    std::optional<const char*> lang;
    const char*         expected;
};

class LocalLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocalLocale, ComesFromTheEnvironment) {
    const LocaleCase& c = GetParam();
    // All three variables are controlled in every case, including those the row leaves unset, so
    // the locale of the machine running the tests cannot decide the result.
    const ScopedEnvironmentVariable lcAll("LC_ALL", c.lcAll);
    const ScopedEnvironmentVariable lcMessages("LC_MESSAGES", c.lcMessages);
    const ScopedEnvironmentVariable lang("LANG", c.lang);
    // Left empty because a "device.locale" setting would win over the variables under test.
    const Settings none;
    EXPECT_EQ(LocalDeviceInfo(none).GetCurrentLanguage(), c.expected) << c.why;
}

// The first variable that has a value wins, in the order LC_ALL, LC_MESSAGES, LANG, and its value
// is cut at the encoding or modifier: "de_DE.UTF-8" gives "de_DE" and "sr_RS@latin" gives "sr_RS".
// C and POSIX name no language, so they end at "en_US" just as an empty environment does.
INSTANTIATE_TEST_SUITE_P(Cases, LocalLocale, ::testing::Values(
    LocaleCase{"LANG without its encoding", std::nullopt, std::nullopt, "de_DE.UTF-8", "de_DE"},
    LocaleCase{"LC_MESSAGES before LANG", std::nullopt, "ko_KR.UTF-8", "de_DE.UTF-8", "ko_KR"},
    LocaleCase{"LC_ALL before both", "zh_TW.Big5", "ko_KR.UTF-8", "de_DE.UTF-8", "zh_TW"},
    LocaleCase{"empty LC_ALL is skipped", "", std::nullopt, "ja_JP.UTF-8", "ja_JP"},
    LocaleCase{"modifier dropped", std::nullopt, std::nullopt, "sr_RS@latin", "sr_RS"},
    LocaleCase{"language alone kept", std::nullopt, std::nullopt, "pt", "pt"},
    LocaleCase{"C locale", std::nullopt, std::nullopt, "C.UTF-8", "en_US"},
    LocaleCase{"POSIX locale", "POSIX", std::nullopt, std::nullopt, "en_US"},
    LocaleCase{"nothing set", std::nullopt, std::nullopt, std::nullopt, "en_US"}));

TEST(LocalDeviceInfo, LocaleSettingWinsOverTheEnvironment) {
    const ScopedEnvironmentVariable lcAll("LC_ALL", "de_DE.UTF-8");
    Settings settings;
    // The setting is cut like a variable, but its language code is kept as written: "in", the
    // older code for Indonesian, is not turned into "id".
    settings.Set("device.locale", "in_ID.UTF-8");
    EXPECT_EQ(LocalDeviceInfo(settings).GetCurrentLanguage(), "in_ID");
}

TEST(LocalDeviceInfo, NetworkCountryIsTheSettingInLowerCase) {
    Settings settings;
    EXPECT_EQ(LocalDeviceInfo(settings).GetNetworkCountryIso(), "");
    settings.Set("device.networkCountry", " DE ");
    EXPECT_EQ(LocalDeviceInfo(settings).GetNetworkCountryIso(), "de");
    // The variable's name is the setting's key in upper case, with the dot as an underscore,
    // behind GAME_SETTING_. It beats the " DE " set in code, which was trimmed and lowered to "de"
    // above.
    const ScopedEnvironmentVariable overridden("GAME_SETTING_DEVICE_NETWORKCOUNTRY", "kr");
    EXPECT_EQ(LocalDeviceInfo(settings).GetNetworkCountryIso(), "kr");
}

TEST(LocalDeviceInfo, SdkLevelAndDeviceIdAreSettingsAndThereIsNoKeyboard) {
    Settings settings;
    // Unset values give 0 and an empty string, so callers can ask without checking first.
    EXPECT_EQ(LocalDeviceInfo(settings).GetSdkLevel(), 0);
    EXPECT_EQ(LocalDeviceInfo(settings).GetAndroidId(), "");
    settings.Set("device.sdkLevel", "33");
    settings.Set("device.androidId", " 9774d56d682e549c ");
    EXPECT_EQ(LocalDeviceInfo(settings).GetSdkLevel(), 33);
    EXPECT_EQ(LocalDeviceInfo(settings).GetAndroidId(), "9774d56d682e549c");
    EXPECT_EQ(LocalDeviceInfo(settings).GetKeyboardHeight(), 0);
}

TEST(LocalDeviceInfo, AppVersionPackageAndModelAreSettingsWithDefaults) {
    Settings settings;
    // Every default is read before the settings change below, and a second object reads the new
    // values. The test therefore holds whether the device copies the settings or refers to them.
    const LocalDeviceInfo defaults(settings);
    EXPECT_EQ(defaults.GetAppVersionName(), LocalDeviceInfo::kDefaultVersionName);
    EXPECT_EQ(defaults.GetAppVersionCode(), LocalDeviceInfo::kDefaultVersionCode);
    EXPECT_EQ(defaults.GetAppPackageName(), LocalDeviceInfo::kDefaultPackageName);
    // The model comes from the machine running the test, so only its presence can be checked.
    EXPECT_FALSE(defaults.GetDeviceModel().empty()) << "the system's name and machine";

    settings.Set("app.versionName", "2.3.1");
    settings.Set("app.versionCode", "20301");
    settings.Set("app.packageName", "com.example.shooter");
    settings.Set("device.model", " samsung SM-F900F ");
    const LocalDeviceInfo configured(settings);
    EXPECT_EQ(configured.GetAppVersionName(), "2.3.1");
    EXPECT_EQ(configured.GetAppVersionCode(), "20301");
    EXPECT_EQ(configured.GetAppPackageName(), "com.example.shooter");
    EXPECT_EQ(configured.GetDeviceModel(), "samsung SM-F900F");
}

TEST(LocalDeviceInfo, InstalledAppsAreThisGameAndTheListedOnesWithoutAStoreByDefault) {
    Settings settings;
    // The uneven spaces are deliberate: names are trimmed around the commas. The game's own
    // package is not in the list and still has to count as installed.
    settings.Set("device.installedApps", "com.example.one, com.android.vending ,com.example.two");
    const LocalDeviceInfo device(settings);
    EXPECT_TRUE(device.QueryAppInstalled(LocalDeviceInfo::kDefaultPackageName).installed);
    EXPECT_TRUE(device.QueryAppInstalled("com.android.vending").installed);
    EXPECT_TRUE(device.QueryAppInstalled("com.example.two").installed);
    // "com.example" is the beginning of two listed names, so a plain text search through the
    // setting would wrongly find it.
    EXPECT_FALSE(device.QueryAppInstalled("com.example").installed) << "whole names only";
    EXPECT_FALSE(device.QueryAppInstalled("").installed);
    EXPECT_EQ(device.GetInstallerPackageName("com.android.vending"), "") << "no store app installed anything";
    settings.Set("device.installer", "com.android.vending");
    EXPECT_EQ(LocalDeviceInfo(settings).GetInstallerPackageName("com.android.vending"), "com.android.vending");
    // Even with an installer configured, an app that is not installed has no installer to name.
    EXPECT_EQ(LocalDeviceInfo(settings).GetInstallerPackageName("com.example.absent"), "");
}

TEST(LocalDeviceInfo, BothOpenersHandThePageToTheUrlOpener) {
    auto fake = std::make_unique<FakeUrlOpener>();
    FakeUrlOpener& opener = *fake;
    UrlOpener::Install(std::move(fake));
    Settings settings;
    LocalDeviceInfo device(settings);
    EXPECT_TRUE(device.OpenInStore("market://dev?id=42"));
    EXPECT_TRUE(device.OpenInBrowser("https://example.com/"));
    // Answered with false, and missing from the list of opened pages below, which holds the two
    // accepted ones in the order they were asked for.
    EXPECT_FALSE(device.OpenInBrowser("file:///etc/passwd"));
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"market://dev?id=42", "https://example.com/"}));
    UrlOpener::Install(nullptr);
}

TEST(LocalDeviceInfo, DefaultReadsTheSettingsFileOfTheDataFolder) {
    const ScopedDataFolder folder;
    ASSERT_TRUE(Files::WriteAllText(folder.Path() / Settings::kFileName, "device.networkCountry = fr\n"));
    // The file has to be written first and then reloaded: the device made without arguments reads
    // the current settings, which an earlier test may already have loaded.
    Settings::ReloadCurrent();
    EXPECT_EQ(LocalDeviceInfo().GetNetworkCountryIso(), "fr");
}

TEST(DeviceInfo, CurrentIsLocalUntilAnotherIsInstalled) {
    EXPECT_NE(dynamic_cast<LocalDeviceInfo*>(&DeviceInfo::Current()), nullptr);
    auto fake = std::make_unique<FakeDeviceInfo>();
    FakeDeviceInfo& scripted = *fake;
    scripted.SetCurrentLanguage("zh_CN");
    scripted.SetNetworkCountryIso("it");
    DeviceInfo::Install(std::move(fake));
    EXPECT_EQ(DeviceInfo::Current().GetCurrentLanguage(), "zh_CN");
    EXPECT_EQ(DeviceInfo::Current().GetNetworkCountryIso(), "it");
    // Asked twice on purpose. The counts below, 1 for the language and 2 for the country, show
    // that each call reaches the installed object and no answer is remembered on the way.
    EXPECT_EQ(DeviceInfo::Current().GetNetworkCountryIso(), "it");
    EXPECT_EQ(scripted.LanguageQueries(), 1);
    EXPECT_EQ(scripted.NetworkCountryQueries(), 2);
    DeviceInfo::Install(nullptr);
    EXPECT_NE(dynamic_cast<LocalDeviceInfo*>(&DeviceInfo::Current()), nullptr);
}

}  // namespace
}  // namespace platform
