/*
 * Plays the start from the consent scene through the logo to a lobby, with fakes standing in for
 * the device, the process and the services. Tests mostly set a device, boot, run the engine until
 * a scene or a decision is reached, press widgets by path, then read the scene, the stored prefs,
 * the static game data and the fakes' counters. What one start hands to the next goes through
 * storage, so a Restart between two Boots separates what was saved from what was merely in memory.
 * Order matters: device, screen size and fakes have to be in place before the start that reads
 * them.
 */
#include "services/tests/StartupFixture.h"

#include "platform/sdk/LocalDeviceInfo.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Tweener.h"
#include "platform/ui/UiTestDriver.h"
#include "services/startup/SystemLanguage.h"

#include <optional>

namespace game::testing {
namespace {

// Widgets are addressed by their path in the scene, so moving or renaming a node means changing it
// here and in the rows of StartupWiringTest.cpp.
constexpr const char* kDisagree = "UI Root/GDPRController/IntroGDPRCheck/BtDisagree";
constexpr const char* kAgree = "UI Root/GDPRController/IntroGDPRCheck/BtAgree";
constexpr const char* kLeftConsent = "UI Root/ApplyTextDialog/Frame/Left";
constexpr const char* kRightConsent = "UI Root/ApplyTextDialog/Frame/Right";

class StartupScenesTest : public StartupFixture {};

TEST_F(StartupScenesTest, AColdStartOutsideTheAreaReachesALobbyAfterTheLogoAndStoresTheAreaFlag) {
    SetDevice("en_US", "us");
    Boot();
    ASSERT_TRUE(RunUntilScene(kLogo, 15.0));
    // The fallback passed in is the opposite of the expected value, so a flag that was never
    // written cannot pass as a stored false.
    EXPECT_FALSE(StoredBool(PrefsKeys::is_GDPR_EU_Country, true));
    EXPECT_FALSE(Common::isGDPRCountry);
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 1) << "English from the device";

    // The loading object appears partway through the logo, so the condition polled by RunUntil
    // also notes the time. The optional keeps the first sighting; later polls leave it alone.
    std::optional<float> loadingShownAt;
    ASSERT_TRUE(engine->RunUntil(
        [this, &loadingShownAt] {
            // The search can come back null when the logo is not in the running scene, hence the
            // check before goLoading is read.
            const Logo* logo = FindIn<Logo>();
            if (!loadingShownAt && logo != nullptr && logo->goLoading->ActiveSelf()) {
                loadingShownAt = platform::Time::RealtimeSinceStartup();
            }
            return InLobby();
        },
        15.0));
    ASSERT_TRUE(loadingShownAt.has_value());
    // Measured from the first sighting to the lobby: shown at 5.0 and in the lobby at 8.2 gives
    // 3.2, which passes; a lobby at 7.5 gives 2.5 and fails.
    EXPECT_GE(platform::Time::RealtimeSinceStartup() - *loadingShownAt, 3.0f) << "the logo stays its minimum time";
    EXPECT_EQ(analytics->InitCalls(), 1) << "analytics once no consent is needed";
    // The lobby is drawn at random, so the scene is compared with the level the game recorded and
    // not with a fixed number.
    EXPECT_EQ(static_cast<int>(GameDataMgr::currentLoadLevel), Scene());

    Restart();
    EXPECT_FALSE(StoredBool(PrefsKeys::is_GDPR_EU_Country, true)) << "the flag reached the file";
    // A device once found outside the area is not asked again, even where it is now.
    SetDevice("de_DE", "de");
    Boot();
    // This run ends either with the intro panel up or in the logo scene, so the two checks after
    // it tell which way the start went.
    RunConsentUntilDecided();
    EXPECT_FALSE(IntroShown());
    EXPECT_EQ(Scene(), kLogo);
}

// Two starts on the local device layer, whose network country is a setting; the locale lies
// outside the area, so only a stored flag or the second country can decide.
TEST_F(StartupScenesTest, OnlyARealNetworkCountryOutsideTheAreaStopsLaterStartsFromAsking) {
    // `first` and `second` are the network countries of two successive starts, and `asked` is
    // whether the second one shows the panel.
    struct Case { const char* first; const char* second; bool asked; const char* why; };
    const Case cases[] = {
        {"", "de", true, "no network country stores nothing"},
        {"none", "de", true, "\"none\" stores nothing"},
        {"UN", "de", true, "\"UN\" arrives in lower case and still means none"},
        {"us", "de", false, "a device once found outside is not asked again"},
        {"de", "fr", true, "inside the area without consent asks on every start"},
        {"UN", "none", false, "no country on either start: never asked"},
    };
    for (const Case& c : cases) {
        // A flag stored by one case would decide the next: the false left by "us" would keep the
        // "de" then "fr" case from asking. The emptied prefs are saved as well, so that the
        // restart cannot read the old values back from the file.
        platform::Prefs::Shared().DeleteAll();
        platform::Prefs::Shared().Save();
        platform::Settings settings;
        settings.Set(platform::LocalDeviceInfo::kLocaleSetting, "en_US");
        settings.Set(platform::LocalDeviceInfo::kNetworkCountrySetting, c.first);
        platform::DeviceInfo::Install(std::make_unique<platform::LocalDeviceInfo>(settings));
        Restart();
        Boot();
        RunConsentUntilDecided();

        // The device info is already installed, so it has to pick up this change by itself. The
        // first case depends on that: its start without a country stores nothing, and the second
        // asks because it now sees "de".
        settings.Set(platform::LocalDeviceInfo::kNetworkCountrySetting, c.second);
        Restart();
        Boot();
        RunConsentUntilDecided();
        EXPECT_EQ(IntroShown(), c.asked) << c.first << " then " << c.second << ": " << c.why;
        // The engine and the device info built from `settings` are taken down before `settings`
        // goes out of scope at the end of the pass.
        engine.reset();
        platform::DeviceInfo::Install(nullptr);
    }
}

TEST_F(StartupScenesTest, RefusingTheIntroPanelSavesStoresFalseAndQuitsHalfASecondLater) {
    SetDevice("de_DE", "de");
    Boot();
    RunConsentUntilDecided();
    ASSERT_TRUE(IntroShown()) << "consent area without consent";
    EXPECT_EQ(analytics->InitCalls(), 0) << "analytics waits for consent";
    // A value that exists in memory alone at this point. Finding it after the restart proves that
    // the refusal saved the profile.
    GameDataMgr::playerData.gold = 4321;

    ASSERT_TRUE(platform::UiTestDriver::PressButton(kDisagree));
    EXPECT_FALSE(StoredBool(PrefsKeys::isAgreeGDPR, true));
    // The two runs bracket the half second: no kill at 0.4 seconds, exactly one by 0.6.
    engine->RunFor(0.4);
    EXPECT_FALSE(process->WasKilled());
    engine->RunFor(0.2);
    EXPECT_EQ(process->Kills(), 1);
    EXPECT_EQ(Scene(), kConsent) << "the logo scene never follows a refusal";

    Restart();
    // The profile is loaded directly and without a Boot, so no second pass through the consent
    // scene can touch what is being checked.
    GameDataMgr::LoadData();
    EXPECT_EQ(GameDataMgr::playerData.gold, 4321) << "the profile was saved before the end";
    EXPECT_FALSE(StoredBool(PrefsKeys::isAgreeGDPR, true));
}

TEST_F(StartupScenesTest, AgreeingStoresConsentAndTheNextStartPassesWithoutThePanel) {
    SetDevice("fr_FR", "fr");
    Boot();
    RunConsentUntilDecided();
    ASSERT_TRUE(IntroShown());
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kAgree));
    ASSERT_TRUE(RunUntilScene(kLogo, 1.0));
    EXPECT_EQ(analytics->InitCalls(), 1);

    // The country still lies inside the area, so it is the stored consent that lets this start
    // through.
    Restart();
    Boot();
    RunConsentUntilDecided();
    EXPECT_FALSE(IntroShown());
    EXPECT_EQ(Scene(), kLogo);
}

TEST_F(StartupScenesTest, TheBackKeyRefusesOnlyOnThePanel) {
    SetDevice("de_DE", "de");
    Boot();
    engine->RunFor(0.5);
    platform::UiTestDriver::BackKey();
    // Longer than the half second between a refusal and the end of the app, so a refusal wrongly
    // begun by the key press would have shown as a kill by now.
    engine->RunFor(0.8);
    EXPECT_FALSE(process->WasKilled()) << "during the logo fade the key does nothing";

    RunConsentUntilDecided();
    ASSERT_TRUE(IntroShown());
    platform::UiTestDriver::BackKey();
    engine->RunFor(0.6);
    EXPECT_EQ(process->Kills(), 1);
    EXPECT_FALSE(StoredBool(PrefsKeys::isAgreeGDPR, true));
}

TEST_F(StartupScenesTest, AKoreanDeviceWaitsOnBothConsentsBeforeTheCheck) {
    SetDevice("ko_KR", "kr");
    Boot();
    ASSERT_TRUE(engine->RunUntil([this] { return DialogShown(); }, 10.0));
    // Far longer than the start needs when nothing holds it up, so still being in the consent
    // scene means that it is really waiting.
    engine->RunFor(10.0);
    EXPECT_EQ(Scene(), kConsent) << "nothing goes on without both consents";
    EXPECT_EQ(analytics->InitCalls(), 0) << "the privacy check has not run";

    ASSERT_TRUE(platform::UiTestDriver::PressButton(kLeftConsent));
    engine->RunFor(0.5);
    EXPECT_TRUE(Consent()->leftSelected->ActiveSelf());
    // The left widget is already marked as selected here, so the mark and the stored consent are
    // separate: the pref turns true with the second press.
    EXPECT_FALSE(StoredBool(PrefsKeys::ApplyPrivate, false)) << "one consent is not enough";
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kRightConsent));
    EXPECT_TRUE(StoredBool(PrefsKeys::ApplyPrivate, false));
    // Taking one mark back must neither clear the stored pref nor hold up the start, which still
    // has to reach the logo within three seconds.
    ASSERT_TRUE(platform::UiTestDriver::PressButton(kLeftConsent));
    EXPECT_TRUE(StoredBool(PrefsKeys::ApplyPrivate, false)) << "turning one off again keeps the stored consent";
    ASSERT_TRUE(RunUntilScene(kLogo, 3.0));
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 0) << "Korean";

    Restart();
    Boot();
    RunConsentUntilDecided();
    EXPECT_EQ(Scene(), kLogo) << "stored consents: the dialog is never shown again";
}

TEST_F(StartupScenesTest, ANonKoreanDeviceIsNeverAskedTheTwoConsents) {
    // The network country is Korean and the locale is not, which shows that the language decides
    // about the dialog.
    SetDevice("en_US", "kr");
    Boot();
    // Stops at whichever comes first. If the dialog did appear, the run would end in the consent
    // scene and the check below would fail at once, without using up the 15 seconds.
    ASSERT_TRUE(engine->RunUntil([this] { return DialogShown() || Scene() == kLogo; }, 15.0));
    EXPECT_EQ(Scene(), kLogo);
}

TEST_F(StartupScenesTest, TheSystemLanguagePicksTheTableChineseByScriptAndHindiGivesEnglish) {
    // The expected codes are table numbers. English and the fallback share 1, so an unknown
    // language, an empty locale and Hindi all end there, while "id" and "in" both lead to 9.
    struct Case { const char* locale; int code; const char* why; };
    const Case cases[] = {
        {"ko_KR", 0, "Korean"}, {"en_GB", 1, "English"}, {"ja_JP", 2, "Japanese"},
        {"zh_CN", 3, "Simplified Chinese"}, {"zh_TW", 4, "Traditional Chinese"}, {"de_DE", 5, "German"},
        {"zh", 3, "plain Chinese shares the Simplified table"}, {"zh_SG", 3, "Singapore writes Simplified"},
        {"zh_Hans_CN", 3, "a Simplified script"}, {"zh_CN_#Hans", 3, "the phone's form of the script"},
        {"zh_HK", 4, "Hong Kong writes Traditional"}, {"zh_Hant_TW", 4, "a Traditional script"},
        {"zh_Hant_SG", 4, "the script wins over the region"}, {"id_ID", 9, "Indonesian's own code"},
        {"pt-PT", 10, "a dash between the parts"},
        {"it_IT", 6, "Italian"}, {"es_ES", 7, "Spanish"}, {"fr_FR", 8, "French"}, {"in_ID", 9, "Indonesian"},
        {"pt_BR", 10, "Portuguese"}, {"vi_VN", 11, "Vietnamese"}, {"tr_TR", 12, "Turkish"}, {"th_TH", 13, "Thai"},
        {"ru_RU", 14, "Russian"}, {"hi_IN", 1, "Hindi has a table but is never chosen"},
        {"sv_SE", 1, "a language without a table"}, {"", 1, "nothing known"},
    };
    for (const Case& c : cases) {
        // No Boot is needed: the code is worked out from the device's current language on the
        // call, so changing the language between calls is enough.
        device->SetCurrentLanguage(c.locale);
        EXPECT_EQ(SystemLanguage::DeviceLanguageCode(), c.code) << c.locale << ": " << c.why;
    }
}

TEST_F(StartupScenesTest, AFirstStartInHindiShowsEnglishAndAStoredLanguageStays) {
    SetDevice("hi_IN", "in");
    Boot();
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 1);
    EXPECT_EQ(TableMgr::CurrentLocalize(), 1);

    engine.reset();
    GameDataMgr::ResetAll();
    // Set after ResetAll, which would otherwise wipe it, and saved before Restart, which drops
    // what is in memory. The 8 can therefore reach the next Boot through the file alone.
    GameDataMgr::optionData.languageCode = 8;  // as a stored profile would give it
    GameDataMgr::SaveProfile();
    Restart();
    Boot();
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 8) << "the stored choice wins over the device";
    EXPECT_EQ(TableMgr::CurrentLocalize(), 8);
}

TEST_F(StartupScenesTest, TheScreenAspectChoosesTheFit) {
    struct Case { int width; int height; bool fitsHeight; };
    // The cases close in on the limit from both sides: 1920x1080 is 1.78 and fits the width,
    // 2160x1080 is 2.0 and fits the height. The narrow 1280x960, at 1.33, stays with the width.
    const Case cases[] = {{2560, 1440, false}, {1920, 1080, false}, {2160, 1080, true}, {1280, 960, false}, {2400, 1080, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(AgreedTarvoleNew::FitsHeight(c.width, c.height), c.fitsHeight) << c.width << "x" << c.height;
    }
    // Set before Boot because the fit is chosen as the scene starts; an ordinary phone does not
    // follow a later change, as the next test shows.
    platform::Screen::SetSize(2160, 1080);
    Boot();
    const platform::UIRoot* root = Consent()->uiRoot.Get();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->fitHeight);
    EXPECT_FALSE(root->fitWidth);
}

TEST_F(StartupScenesTest, AFoldableOrAResizedWindowRefitsWhenItsScreenChanges) {
    struct Case { const char* model; bool resizable; bool refits; };
    // The first and third cases each have one reason to refit, the model or the resizable window.
    // The second has neither and must keep its fit.
    for (const Case& c : {Case{"samsung SM-F900F", false, true}, Case{"samsung SM-G991B", false, false},
                          Case{"samsung SM-G991B", true, true}}) {
        // Every case has to begin on a screen that fits the width. The case before leaves it at
        // 2160x1080, which would fit the height from the start and trip the assertion below.
        Restart();
        device->SetDeviceModel(c.model);
        platform::Screen::SetResizable(c.resizable);
        Boot();
        const platform::UIRoot* root = Consent()->uiRoot.Get();
        ASSERT_TRUE(root->fitWidth) << c.model;
        platform::Screen::SetSize(2160, 1080);
        engine->RunFrames(2);
        EXPECT_EQ(root->fitHeight, c.refits) << c.model;
        // After a refit the remembered width is that of the new screen, 2160; without one it stays
        // at the 1280 of the start.
        EXPECT_EQ(Consent()->defaultWidth, c.refits ? 2160.0f : 1280.0f) << c.model;
    }
    // The setting belongs to the screen and not to the fixture's engine, and the last case turned
    // it on, so it is put back for the tests that follow.
    platform::Screen::SetResizable(false);
}

TEST_F(StartupScenesTest, LearnMoreWithoutAPrivacyServerOpensThePageTheGameShips) {
    // Installed before Boot so that the button's call lands here. The wiring fixture sets a
    // privacy server; this test sets none, which leads to the shipped page.
    platform::FakeUrlOpener* urls = InstallFake<platform::UrlOpener, platform::FakeUrlOpener>();
    SetDevice("de_DE", "de");
    Boot();
    RunConsentUntilDecided();
    ASSERT_TRUE(IntroShown());
    ASSERT_TRUE(platform::UiTestDriver::PressButton("UI Root/GDPRController/IntroGDPRCheck/BtLearnMore"));
    ASSERT_EQ(urls->Opened().size(), 1u);
    const std::string& page = urls->Opened().front();
    // Searching backwards from position 0 can match at the very start alone, so this checks the
    // prefix.
    EXPECT_EQ(page.rfind("file:///", 0), 0u) << page;
    EXPECT_TRUE(page.ends_with("/Privacy/aosdesc.html")) << page;
    // A well-formed address proves little if the page is absent, so the file is read from the
    // resources and its heading looked for.
    const std::optional<std::string> html =
        platform::Files::ReadAllText(platform::Resources::Root() / GDPRController::kShippedLearnMorePage);
    ASSERT_TRUE(html);
    EXPECT_NE(html->find("<h1>Privacy information</h1>"), std::string::npos);
    EXPECT_TRUE(IntroShown()) << "the panel waits for the answer";
}

TEST_F(StartupScenesTest, TheGameLogoPlaysItsAnimationOnceItTurnsOpaque) {
    StartAtLogo();
    const Logo* logo = FindIn<Logo>();
    ASSERT_NE(logo, nullptr);
    const platform::Transform& shown = logo->gameLogo->GetTransform();
    const platform::Tweener* clip = logo->gameLogo->GetGameObject().GetComponent<platform::Tweener>();
    ASSERT_NE(clip, nullptr) << "the logo carries its clip";
    // The clip is sampled at 0.2, 0.4 and 1.0 seconds after the logo starts. Its enabled state
    // serves as the sign that it is playing: off, on, then off again when it has run out.
    engine->RunFor(0.2);
    EXPECT_FALSE(clip->Enabled()) << "not before the logo shows";
    engine->RunFor(0.2);
    EXPECT_TRUE(clip->Enabled());
    EXPECT_LT(shown.LocalScale().x, 1.0f) << "it grows into place";
    engine->RunFor(0.6);
    EXPECT_FALSE(clip->Enabled()) << "played once to its end";
    EXPECT_FLOAT_EQ(shown.LocalScale().x, 1.0f);
    EXPECT_EQ(logo->gameLogo->color.a, 1.0f);
}

TEST_F(StartupScenesTest, TheLogoReachesALobbyWhateverTheSignInDoes) {
    struct Case { bool wish; bool hang; int signIns; const char* why; };
    const Case cases[] = {
        {false, false, 0, "the player does not want the service"},
        {true, true, 1, "a service that never answers"},
        {true, false, 1, "a sign-in that works"},
    };
    for (const Case& c : cases) {
        Restart();
        // New fakes for each case bring their counters back to zero, so `signIns` counts the
        // attempts of this case alone.
        InstallFakes();
        SetDevice("en_US", "us");
        // With an argument this stores the wish; without one, as below, it reads it back.
        GameDataMgr::isGoogleLogin(c.wish);
        if (c.hang) {
            gameService->Hang();
        }
        StartAtLogo();
        EXPECT_TRUE(RunUntilLobby(8.0)) << c.why;
        EXPECT_EQ(static_cast<int>(gameService->SignIns().size()), c.signIns) << c.why;
        // The wish outlives a service that does not answer: true stays true. An answer that the
        // sign-in was canceled does change it, as the next test shows.
        EXPECT_EQ(GameDataMgr::isGoogleLogin(), c.wish) << c.why;
    }
}

TEST_F(StartupScenesTest, AFailedSignInStoresThatThePlayerIsNotSignedIn) {
    gameService->SetSignInStatus(platform::GameService::SignInStatus::Canceled);
    StartAtLogo();
    ASSERT_TRUE(RunUntilLobby(8.0));
    EXPECT_FALSE(GameDataMgr::isGoogleLogin());
}

TEST_F(StartupScenesTest, ASecondPassThroughTheLogoDoesNotStartTheServicesAgain) {
    StartAtLogo();
    ASSERT_TRUE(RunUntilLobby(8.0));
    EXPECT_EQ(ads->Initializations(), 1);
    // No Restart in between, so this is the same run of the program entering the logo again, and
    // the counter must stay at 1.
    StartAtLogo();
    ASSERT_TRUE(RunUntilLobby(8.0));
    EXPECT_EQ(ads->Initializations(), 1);
}

TEST_F(StartupScenesTest, ALobbyIsChosenAtRandomEachTime) {
    int plain = 0;
    constexpr int kStarts = 16;
    for (int start = 0; start < kStarts; ++start) {
        StartAtLogo();
        ASSERT_TRUE(RunUntilLobby(8.0));
        // Counts the visits to scene 2; both bounds below hold once the 16 starts have seen that
        // lobby and another one. Were the two equally likely, all 16 would agree about once in
        // 32768 runs.
        plain += Scene() == 2 ? 1 : 0;
    }
    EXPECT_GT(plain, 0);
    EXPECT_LT(plain, kStarts);
}

}  // namespace
}  // namespace game::testing
