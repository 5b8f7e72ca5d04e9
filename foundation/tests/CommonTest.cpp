/*
 * Tests the static helpers of Common: locale detection, country codes, the stored language, folder
 * rules, the resource pool and the scene lookups. Common keeps its state in static members, so the
 * fixture puts the ones used here back to known values before each test and installs a fake device
 * whose answers the test chooses. Table-driven suites run a short body once per row, and the scene
 * tests add an engine holding a consent scene and a lobby. Game code reads preferences through
 * game::Prefs, while one test also writes straight to the platform store beneath it.
 */
#include "foundation/common/Common.h"

#include "foundation/prefs/EncryptedPrefs.h"
#include "foundation/prefs/Prefs.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/storage/AppFolders.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"

#include <gtest/gtest.h>

namespace game {
namespace {

namespace fs = std::filesystem;

// The data folder is a member, so it exists before SetUp calls Prefs::Initialize and is destroyed
// only after TearDown has run.
struct CommonTest : ::testing::Test {
    platform::ScopedDataFolder folder;
    // Observes the fake without owning it: the unique_ptr goes to DeviceInfo::Install, so this
    // pointer must not be used once TearDown has installed null.
    platform::FakeDeviceInfo* device = nullptr;

    void SetUp() override {
        auto fake = std::make_unique<platform::FakeDeviceInfo>();
        // The raw pointer has to be taken before the move, because fake is null afterwards.
        device = fake.get();
        platform::DeviceInfo::Install(std::move(fake));
        Prefs::Initialize();
        // These members are static and outlive a test, so a country code, pooled prefab or banner
        // callback from an earlier test would otherwise leak into this one. The value "none" is
        // also what the empty-report row expects to find untouched.
        Common::gdprCountryCode = "none";
        Common::userCountryCode = "none";
        Common::_objectPool.clear();
        Common::hideBannerAd = nullptr;
    }
    void TearDown() override { platform::DeviceInfo::Install(nullptr); }
};

// One locale with both expected answers. The region is a fixed string per language and not the
// country in the locale: en_GB expects "us" and es_MX expects "es".
struct LocaleCase {
    const char*         locale;
    LanguageType        language;
    const char*         region;
};

class CommonLocale : public CommonTest, public ::testing::WithParamInterface<LocaleCase> {};

TEST_P(CommonLocale, GivesTheLanguageAndTheRegion) {
    const LocaleCase& c = GetParam();
    // Both detections read the same fake locale but need not agree on an unknown one: for "nl_NL"
    // the language falls back to English while the region falls back to "es".
    device->SetCurrentLanguage(c.locale);
    EXPECT_EQ(Common::GetDeviceLang(), c.language) << c.locale;
    EXPECT_EQ(Common::GetDeviceLangByAds(), c.region) << c.locale;
}

// Chinese is the one language here where the country decides the result, and the separator may be
// an underscore or a hyphen. Note the two uses of "in": as a locale prefix in "in_ID" it means
// Indonesian, as a region it is the answer for Hindi.
INSTANTIATE_TEST_SUITE_P(Cases, CommonLocale, ::testing::Values(
    LocaleCase{"en_US", LanguageType::English, "us"},
    LocaleCase{"en_GB", LanguageType::English, "us"},
    LocaleCase{"ko_KR", LanguageType::Korean, "kr"},
    LocaleCase{"ja_JP", LanguageType::Japanese, "jp"},
    LocaleCase{"zh_CN", LanguageType::Chinese_Simplified, "cn"},
    LocaleCase{"zh-CN", LanguageType::Chinese_Simplified, "cn"},
    LocaleCase{"zh_TW", LanguageType::Chinese_Traditional, "tw"},
    LocaleCase{"zh_HK", LanguageType::Chinese_Traditional, "tw"},
    LocaleCase{"zh", LanguageType::Chinese_Traditional, "tw"},         // no country: not simplified
    LocaleCase{"pt_BR", LanguageType::Portuguese, "pt"},
    LocaleCase{"es_MX", LanguageType::Spanish, "es"},
    LocaleCase{"id_ID", LanguageType::Indonesian, "id"},
    LocaleCase{"in_ID", LanguageType::Indonesian, "id"},               // the old code for Indonesian
    LocaleCase{"in", LanguageType::English, "es"},                     // but not "in" alone
    LocaleCase{"fr_CA", LanguageType::French, "fr"},
    LocaleCase{"de_AT", LanguageType::German, "de"},
    LocaleCase{"it_IT", LanguageType::Italian, "it"},
    LocaleCase{"ru_RU", LanguageType::Russian, "ru"},
    LocaleCase{"th_TH", LanguageType::Thai, "th"},
    LocaleCase{"tr_TR", LanguageType::Turkish, "tr"},
    LocaleCase{"vi_VN", LanguageType::Vietnamese, "vn"},
    LocaleCase{"hi_IN", LanguageType::Hindi, "in"},
    LocaleCase{"nl_NL", LanguageType::English, "es"},                  // anything else: English, yet region "es"
    LocaleCase{"EN_us", LanguageType::English, "es"},                  // letter case counts
    LocaleCase{"", LanguageType::English, "es"}));                     // unreadable locale

TEST_F(CommonTest, DetectionLogsTheLocaleAndTheResult) {
    device->SetCurrentLanguage("ko_KR");
    // Capturing starts after the locale is set, and the list is compared whole, so an extra line
    // or a changed order fails. Each detection logs the raw locale first and its result second.
    const platform::LogCapture log;
    Common::GetDeviceLang();
    Common::GetDeviceLangByAds();
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
        ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLang : ko_KR",
        ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLang : Korean",
        ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLangByAds : ko_KR",
        ">>>>>>>>>>>>>>>>>>>>>>>>>>> GetDeviceLangByAds : kr"}));
}

// The two codes treat an empty report differently: the first takes it as it is, going from "none"
// to "", while the second keeps the "none" it had from SetUp.
struct CountryCase {
    const char*         reported;
    const char*         gdpr;
    const char*         user;
};

class CommonCountry : public CommonTest, public ::testing::WithParamInterface<CountryCase> {};

TEST_P(CommonCountry, NetworkCountryFillsBothCodes) {
    device->SetNetworkCountryIso(GetParam().reported);
    Common::GetGDPRCountryCode();
    EXPECT_EQ(Common::gdprCountryCode, GetParam().gdpr);
    EXPECT_EQ(Common::userCountryCode, GetParam().user);
}

INSTANTIATE_TEST_SUITE_P(Cases, CommonCountry, ::testing::Values(
    CountryCase{"de", "de", "de"},
    CountryCase{"", "", "none"},
    CountryCase{"none", "none", "none"}));

// The first call finds nothing stored, asks the device and writes the enum name to the
// preferences. The second call reads "Japanese" back although the device now reports de_DE, and
// the query count of 1 shows that the device was not asked again.
TEST_F(CommonTest, SystemLanguageStoresTheDeviceLanguageWhenNoneIsStored) {
    device->SetCurrentLanguage("ja_JP");
    EXPECT_EQ(Common::GetSystemLanguage(), LanguageType::Japanese);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, ""), "Japanese");
    device->SetCurrentLanguage("de_DE");
    EXPECT_EQ(Common::GetSystemLanguage(), LanguageType::Japanese);   // the stored one now
    EXPECT_EQ(device->LanguageQueries(), 1);
}

TEST_F(CommonTest, StoredUnknownLanguageBecomesEnglish) {
    // A stored name that matches no enum entry is not treated as missing: the answer is English,
    // and the store is overwritten with it, so the next read parses. The log text joins the type
    // name and the bad value without a separator, hence "LanguageTypeKlingon".
    Prefs::SetString(PrefsKeys::Language, "Klingon");
    const platform::LogCapture log;
    EXPECT_EQ(Common::GetSystemLanguage(), LanguageType::English);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, ""), "English");
    EXPECT_TRUE(log.Contains("Not found Enum-Value : LanguageTypeKlingon"));
}

TEST_F(CommonTest, TamperedStoredLanguageCountsAsNone) {
    Prefs::SetString(PrefsKeys::Language, "Korean");
    // Writing to the platform store directly goes around game::Prefs, which then no longer accepts
    // the entry. The language counts as not stored, so the device's French is used and saved, and
    // neither "Korean" nor "Thai" survives.
    platform::Prefs::Shared().SetString("Language", "Thai");
    device->SetCurrentLanguage("fr_FR");
    EXPECT_EQ(Common::GetSystemLanguage(), LanguageType::French);
    EXPECT_EQ(Prefs::GetString(PrefsKeys::Language, ""), "French");
}

struct EncryptDirCase {
    const char*         path;
    bool                encrypted;
};

// Needs no fixture, since the answer depends on the path text alone.
class CommonEncryptDir : public ::testing::TestWithParam<EncryptDirCase> {};

TEST_P(CommonEncryptDir, PlainForMediaAndTemplateFolders) {
    EXPECT_EQ(Common::IsEncryptDir(GetParam().path), GetParam().encrypted) << GetParam().path;
}

// A folder name counts only when a slash stands before it and the letter case matches: "a/Sounds"
// is plain, while "Graphics/no-leading-slash" and "x/graphics" are both encrypted.
INSTANTIATE_TEST_SUITE_P(Cases, CommonEncryptDir, ::testing::Values(
    EncryptDirCase{"Assets/Graphics/ui.png", false}, EncryptDirCase{"a/Sounds", false},
    EncryptDirCase{"x/Prefabs/GUI/", false}, EncryptDirCase{"/Movie/intro", false},
    EncryptDirCase{"Table/WeaponTable", true}, EncryptDirCase{"Graphics/no-leading-slash", true},
    EncryptDirCase{"x/graphics", true}));

TEST_F(CommonTest, PatchFolderIsInTheDataFolder) {
    // The patch folder comes back as a full path below the data folder, the pre-patch folder as a
    // bare relative name.
    EXPECT_EQ(Common::PatchFileFullPathFromDisk(), folder.Path().string() + "/attachments");
    EXPECT_EQ(Common::PrePatchFileFullPathFromDisk(), "preattachments");
}

TEST_F(CommonTest, ResourceLoadGoesToTheResourcesAndNeverFillsTheCache) {
    // The resource root is shared by the whole process, so the old one is kept here and put back
    // on the last line for the tests that follow.
    const fs::path previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(folder.Path() / "Resources");
    // The file carries the .json extension, but the loads below name it without one. Nothing after
    // this makes sense if the write fails, hence the ASSERT.
    ASSERT_TRUE(platform::Files::WriteAllText(folder.Path() / "Resources" / "Prefabs" / "GUI" / "Panel.json",
                                              R"({"name": "Panel"})"));
    const platform::PrefabRef first = Common::ResourceLoad("Prefabs/GUI/Panel", false, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Panel");
    EXPECT_NE(Common::ResourceLoad("Prefabs/GUI/Panel"), nullptr);
    // Two successful loads have left the pool empty, so loading does not add entries by itself.
    EXPECT_TRUE(Common::_objectPool.empty());
    EXPECT_EQ(Common::ResourceLoad("Prefabs/GUI/Missing"), nullptr);
    platform::Resources::SetRoot(previousRoot);
}

TEST_F(CommonTest, CachedResourceIsServedUnloadedAndReleased) {
    // No file is written for this path, so a hit can only come from the pool. The same prefab is
    // stored under two keys to show that unloading works per key.
    const auto cached = std::make_shared<const platform::Prefab>("Cached", "Only/InCache", platform::Json::object());
    Common::_objectPool["Only/InCache"] = cached;
    Common::_objectPool["Other"] = cached;
    EXPECT_EQ(Common::ResourceLoad("Only/InCache"), cached);
    // Unloading removes just this key. "Other" stays behind, which is why the release below
    // reports one entry.
    Common::ResourceUnload("Only/InCache");
    EXPECT_EQ(Common::ResourceLoad("Only/InCache"), nullptr);
    const platform::LogCapture log;
    Common::ReleaseObjectPool();
    EXPECT_TRUE(log.Contains("Release ObjectPool (1)"));
    EXPECT_TRUE(Common::_objectPool.empty());
}

// Adds an engine with two scenes and starts in the lobby, index 2, so that a later switch to the
// consent scene, index 0, can be seen.
struct CommonSceneTest : CommonTest {
    platform::Engine engine;

    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so without this line the fake device and
        // the preferences would not be set up.
        CommonTest::SetUp();
        engine.Scenes().Add(0, "Consent", nullptr);
        engine.Scenes().Add(2, "Lobby", nullptr);
        engine.LoadSceneImmediate(2);
    }
};

TEST_F(CommonSceneTest, SceneLookupsAreRememberedUntilTheObjectIsDestroyed) {
    // A failed lookup is not remembered: both calls give null here, yet the same calls find the
    // objects once they are created below.
    EXPECT_EQ(Common::MainCamera(), nullptr);
    EXPECT_EQ(Common::AttachTargetObject(), nullptr);
    platform::GameObject& holder = engine.ActiveScene().CreateObject("PlayerCamera");
    platform::Camera& camera = holder.AddComponent<platform::Camera>();
    platform::GameObject& group = engine.ActiveScene().CreateObject("ObjectAttachGroups");
    EXPECT_EQ(Common::MainCamera(), &camera);
    EXPECT_EQ(Common::AttachTargetObject(), &group);

    holder.SetName("Renamed");   // remembered: no second lookup by name
    EXPECT_EQ(Common::MainCamera(), &camera);

    // The remembered camera must not outlive its object. After the destruction the lookup gives
    // null instead of a stale address, and then searches by name again and finds the replacement.
    platform::Object::DestroyImmediate(&holder);
    EXPECT_EQ(Common::MainCamera(), nullptr);
    platform::GameObject& replacement = engine.ActiveScene().CreateObject("PlayerCamera");
    platform::Camera& second = replacement.AddComponent<platform::Camera>();
    EXPECT_EQ(Common::MainCamera(), &second);
}

TEST_F(CommonSceneTest, UICameraIsTheOneRenderingItsLayer) {
    // Layer names are global, so the name given here is cleared again on the last line.
    platform::LayerMask::SetLayerName(5, "UIMainCamera");
    platform::Camera& world = engine.ActiveScene().CreateObject("World").AddComponent<platform::Camera>();
    // Mask 1 has only the bit of layer 0, so this camera does not render layer 5 and is passed
    // over. The second camera has 1 << 5, which is 32, and matches whatever its object is called.
    world.cullingMask = 1;
    EXPECT_EQ(Common::MainUICamera(), nullptr);
    platform::Camera& ui = engine.ActiveScene().CreateObject("UI Root").AddComponent<platform::Camera>();
    ui.cullingMask = 1 << 5;
    EXPECT_EQ(Common::MainUICamera(), &ui);
    platform::LayerMask::SetLayerName(5, "");
}

TEST_F(CommonSceneTest, GameRestartHidesTheBannerAndLoadsTheConsentScene) {
    int hidden = 0;
    Common::hideBannerAd = [&hidden] { ++hidden; };
    Common::GameRestart();
    EXPECT_EQ(hidden, 1);
    // The banner callback has already run inside GameRestart, but the active scene is checked only
    // after the engine has run a frame.
    engine.RunFrame();
    EXPECT_EQ(engine.ActiveScene().BuildIndex(), 0);
}

}  // namespace
}  // namespace game
