/*
 * Drives the consent panels the way a player and a device would, then checks the stored prefs, the
 * agree callback, the start of analytics and the quit. SetUp installs the fakes, resets the
 * profile and calls Start, which builds the controller from its prefab. Check sets the network
 * country and runs the controller's Initialize coroutine. Calling Start again plays a restart of
 * the app: the engine is new, while prefs, fakes and the agree count carry over.
 */
#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "platform/assets/Instantiate.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/Analytics.h"
#include "platform/sdk/FakeAnalytics.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeProcess.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/ScopedDataFolder.h"
#include "platform/storage/Settings.h"
#include "platform/ui/RegisterUiComponents.h"
#include "services/RegisterServicesComponents.h"
#include "services/consent/GDPRController.h"
#include "services/tests/InstallFake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace game {
namespace {

// The consent panels from their template in a headless engine, with fake device, process and
// analytics SDK.
struct GDPRControllerTest : ::testing::Test {
    // Declared first, so the folder exists before SetUp touches the prefs and goes away after
    // every other member.
    platform::ScopedDataFolder folder;
    platform::FakeDeviceInfo* device = nullptr;
    platform::FakeProcess* process = nullptr;
    platform::FakeAnalytics* analytics = nullptr;
    std::unique_ptr<platform::Engine> engine;
    GDPRController* controller = nullptr;
    // Number of times the controller reported that the app may go on. Start does not reset it.
    int agreed = 0;

    void SetUp() override {
        device = testing::InstallFake<platform::DeviceInfo, platform::FakeDeviceInfo>();
        process = testing::InstallFake<platform::Process, platform::FakeProcess>();
        analytics = testing::InstallFake<platform::Analytics, platform::FakeAnalytics>();
        Prefs::Initialize();
        GameDataMgr::ResetAll();
        Common::isGDPRCountry = false;
        // Component types are registered before Start, which needs them to build the controller
        // from the prefab.
        RegisterServicesComponents();
        platform::RegisterUiComponents();
        Start();
    }
    void TearDown() override {
        engine.reset();
        platform::DeviceInfo::Install(nullptr);
        platform::Process::Install(nullptr);
        platform::Analytics::Install(nullptr);
        // These are statics that outlive the test, so the next one must find them back at an
        // unknown country.
        Common::gdprCountryCode = "none";
        Common::isGDPRCountry = false;
    }

    // A fresh scene, as on the next start of the app; only the stored prefs are kept.
    void Start() {
        // The old engine is destroyed first; assigning directly would build the new one while the
        // old was still alive.
        engine.reset();
        engine = std::make_unique<platform::Engine>(platform::EngineSettings{.frameRate = 30.0f});
        const platform::PrefabRef prefab = platform::Resources::LoadPrefab("UI/GDPRController");
        ASSERT_TRUE(prefab);
        platform::GameObject* root = platform::InstantiateInScene(*prefab, engine->ActiveScene());
        ASSERT_NE(root, nullptr);
        controller = root->GetComponent<GDPRController>();
        ASSERT_NE(controller, nullptr);
    }

    void Check(std::string country, bool intro = true) {
        // The code must be set before the coroutine starts, since Initialize decides by it. The
        // run that follows gives the coroutine time to reach the panel or the callback.
        Common::gdprCountryCode = std::move(country);
        controller->StartCoroutine(controller->Initialize([this] { ++agreed; }, intro));
        engine->RunFor(1.5f);
    }

    bool IntroShown() const { return controller->introGDPRCheckObject->ActiveSelf(); }
    bool SettingShown() const { return controller->settingGDPRCheckObject->ActiveSelf(); }
};

TEST_F(GDPRControllerTest, CountryCodesDecideTheAreaIgnoringCase) {
    struct Case { const char* code; bool inArea; const char* why; };
    const Case cases[] = {
        {"de", true, "listed"}, {"DE", true, "upper case matches"}, {"no", true, "Norway is listed"},
        {"ch", false, "Switzerland is not"}, {"us", false, "outside"}, {"", false, "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GDPRController::IsGDPRCountryCode(c.code), c.inArea) << c.code << ": " << c.why;
    }
}

TEST_F(GDPRControllerTest, OutsideTheAreaStoresFalseNeedsNothingAndStartsAnalytics) {
    Check("us");
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(IntroShown());
    // The default is the opposite of the expected value, so a key that was never written would
    // fail. Other pref checks here use the same trick.
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::is_GDPR_EU_Country, true));
    EXPECT_FALSE(Common::isGDPRCountry);
    EXPECT_EQ(analytics->InitCalls(), 1);
}

TEST_F(GDPRControllerTest, InTheAreaWithoutConsentWaitsOnThePanelWithoutAnalytics) {
    Check("de");
    EXPECT_TRUE(IntroShown());
    EXPECT_FALSE(SettingShown());
    EXPECT_EQ(agreed, 0);
    EXPECT_TRUE(Common::isGDPRCountry);
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::is_GDPR_EU_Country, false));
    EXPECT_EQ(analytics->InitCalls(), 0) << "analytics waits for consent";
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false)) << "showing the panel agrees to nothing";

    // Agreeing does at once what was held back: the callback runs, the panel closes, consent is
    // stored and analytics starts.
    controller->OnAgrre();
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(IntroShown());
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
    EXPECT_EQ(analytics->InitCalls(), 1);

    // The count goes from 1 to 2 without a button press, because the stored consent answers for
    // another listed country too.
    Start();
    Check("fr");
    EXPECT_EQ(agreed, 2) << "stored consent passes without a panel";
    EXPECT_FALSE(IntroShown());
}

TEST_F(GDPRControllerTest, RefusingOnTheIntroPanelSavesStoresFalseAndQuitsHalfASecondLater) {
    Check("de");
    GameDataMgr::playerData.gold = 1234;
    controller->OnDisagree();
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, true));
    EXPECT_TRUE(platform::Prefs::Shared().HasKey("PlayerData")) << "profile saved before the end";
    // The quit is due at 0.5 seconds: not yet at 0.4, done at 0.6. The delay runs on engine time,
    // so it passes only while frames run.
    engine->RunFor(0.4f);
    EXPECT_FALSE(process->WasKilled());
    engine->RunFor(0.2f);
    EXPECT_EQ(process->Kills(), 1);
    EXPECT_EQ(agreed, 0);
    EXPECT_EQ(analytics->InitCalls(), 0);
}

// On the settings panel a refusal opens a confirmation instead of quitting. Closing it returns to
// the panel, and only its own quit button ends the process.
TEST_F(GDPRControllerTest, ClosingTheQuitConfirmationGoesBackToThePanelAndKeepsTheAnswer) {
    Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, false);
    controller->OnStartGDPRCheck(false);
    controller->OnDisagree();
    EXPECT_TRUE(controller->settingGDPRAppCloseObject->ActiveSelf());
    controller->OnClickCloseAppQuit();
    EXPECT_FALSE(controller->settingGDPRAppCloseObject->ActiveSelf());
    EXPECT_TRUE(SettingShown());
    EXPECT_FALSE(IntroShown());
    EXPECT_FALSE(Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, true)) << "only the agree button stores consent";
    // Longer than the half-second quit delay, so a quit still pending would show up here.
    engine->RunFor(1.0f);
    EXPECT_FALSE(process->WasKilled());

    controller->OnDisagree();
    controller->OnClickAppQuit();
    engine->RunFor(0.6f);
    EXPECT_EQ(process->Kills(), 1);
}

// The area flag is stored beforehand and must survive agreeing. Unlike on the intro panel,
// agreeing here starts no analytics.
TEST_F(GDPRControllerTest, TheSettingsPanelNeverTouchesTheAreaFlag) {
    Prefs::SetBoolean(PrefsKeys::is_GDPR_EU_Country, true);
    controller->OnStartGDPRCheck(false);
    controller->OnAgrre();
    EXPECT_TRUE(Prefs::GetBoolean(PrefsKeys::is_GDPR_EU_Country, false));
    EXPECT_FALSE(IntroShown());
    EXPECT_EQ(analytics->InitCalls(), 0) << "the options panel does not start analytics again";
}

// "none", an empty code and "UN" count as unknown, and then the locale's region decides. "en_GB"
// gives GB, which is in the area although the language is English; "sr_Latn_RS.UTF-8" gives RS,
// which is not. With no region either, the player passes without a panel.
TEST_F(GDPRControllerTest, AnUnknownNetworkCountryFallsBackToTheLocaleRegion) {
    struct Case { const char* country; const char* locale; bool panel; const char* why; };
    const Case cases[] = {
        {"none", "de_DE", true, "German locale, no SIM"},
        {"", "fr_FR", true, "empty code"},
        {"UN", "en_US", false, "English locale is outside"},
        {"none", "", false, "nothing known: passes"},
        {"us", "de_DE", false, "a network country wins over the locale"},
        {"none", "en_GB", true, "the locale's own region, not its language, decides"},
        {"none", "ar_SA", false, "a region outside the area"},
        {"none", "sr_Latn_RS.UTF-8", false, "script and encoding are skipped"},
        {"none", "de", false, "a locale without a region tells nothing"},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh controller with its panel closed. No case agrees, so no stored
        // consent can let a later one pass.
        Start();
        agreed = 0;
        // The locale must be in place before Check, which runs the fallback.
        device->SetCurrentLanguage(c.locale);
        Check(c.country);
        EXPECT_EQ(IntroShown(), c.panel) << c.why;
        EXPECT_EQ(agreed, c.panel ? 0 : 1) << c.why;
    }
}

TEST_F(GDPRControllerTest, LearnMoreOpensThePrivacyPageInTheBrowser) {
    platform::Settings::Current().Set(GDPRController::kPrivacyServerSetting, "https://privacy.example.com");
    controller->OnClickLearnMoreButton();
    // Fatal on failure, because front on an empty list is undefined.
    ASSERT_EQ(device->OpenedInBrowser().size(), 1u);
    EXPECT_EQ(device->OpenedInBrowser().front(), "https://privacy.example.com/GdprServer/aosdesc.html");
    // Removed so the address does not stay in the settings for later tests.
    platform::Settings::Current().Remove(GDPRController::kPrivacyServerSetting);
}

}  // namespace
}  // namespace game
