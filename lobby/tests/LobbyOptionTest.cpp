/*
 * Works the lobby's options panel through its buttons and checks both what it shows and what
 * changed behind it: saved options, render quality, the audio mixer, the language, sign-in and
 * cloud saves. SetUp installs the fake device and network before the lobby exists, and tests
 * prepare their failures or cloud copies before they open the panel. Press runs one frame after
 * the button, so checks read the result of that frame. Much of the state is static and outlives a
 * test, so TearDown resets the quality, language and fakes, and some tests undo their own settings
 * at the end.
 */
#include "lobby/tests/LobbyFixture.h"

#include "foundation/util/CustomMathf.h"
#include "lobby/options/LabelFontChanger.h"
#include "lobby/options/LanguageButton.h"
#include "lobby/options/LanguagePopup.h"
#include "lobby/options/LobbyOption.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdk/FakeDeviceInfo.h"
#include "platform/sdk/FakeGameService.h"
#include "platform/sdk/FakeNetworkReachability.h"
#include "platform/net/HttpService.h"
#include "platform/storage/Settings.h"
#include "services/consent/GDPRController.h"
#include "services/native/HexolithNative.h"

#include <chrono>

namespace game::testing {
namespace {

using platform::UiTestDriver;

constexpr const char* kOption = "UI Root/Option";
constexpr const char* kOptionButton = "UI Root/Lobby/MainUI/MainHide/btOption";
constexpr const char* kClose = "UI Root/Option/Frame/btClose";
constexpr const char* kShadow = "UI Root/Option/Frame/Shadow/Switch";
constexpr const char* kSound = "UI Root/Option/Frame/Sound/Switch";
constexpr const char* kMusic = "UI Root/Option/Frame/Music/Switch";
constexpr const char* kChooseLanguage = "UI Root/Option/Frame/Language/Choose";
constexpr const char* kCloudLoad = "UI Root/Option/Frame/Account/CloudLoad";
constexpr const char* kCloudSave = "UI Root/Option/Frame/Account/CloudSave";

// The entries of the list are named by the language's own name, so "Deutsche" gives a path ending
// in List/Deutsche.
std::string LanguagePath(std::string_view name) {
    return "UI Root/Option/LanguagePopup/Frame/List/" + std::string(name);
}

// The lobby with its options panel open, on a device set to American English with the network
// and a game service the test commands.
class LobbyOptionTest : public LobbyFixture {
protected:
    void SetUp() override {
        auto fakeDevice = std::make_unique<platform::FakeDeviceInfo>();
        // The plain pointer is taken before the move, which leaves fakeDevice empty.
        device = fakeDevice.get();
        platform::DeviceInfo::Install(std::move(fakeDevice));
        auto fakeNetwork = std::make_unique<platform::FakeNetworkReachability>();
        network = fakeNetwork.get();
        network->SetReachable(true);
        platform::NetworkReachability::Install(std::move(fakeNetwork));
        // Runs after both fakes are installed, so whatever the base start-up asks of the device or
        // the network meets the fakes.
        LobbyFixture::SetUp();
    }
    void TearDown() override {
        // Quality, like the language below, is static: the next test in this process would inherit
        // shadows switched on here.
        platform::QualitySettings::SetQualityLevel(platform::QualitySettings::kNoShadowPreset);
        LobbyFixture::TearDown();
        TableMgr::SetCurrentLocalize(TableMgr::kDefaultLocalize);
        // The fakes go last, so they are still in place while the base fixture takes the lobby
        // down.
        platform::DeviceInfo::Install(nullptr);
        platform::NetworkReachability::Install(nullptr);
    }
    // The lobby signed out, then a service that lets the panel sign in.
    void OpenOptions() {
        OpenLobby();
        // Set after OpenLobby so that the lobby's own sign-in attempt meets the earlier, declining
        // answer. Set sooner, the lobby would sign in by itself and the panel would start signed
        // in.
        gameService->SetSignInStatus(platform::GameService::SignInStatus::Success);
        ASSERT_NE(Lobby().option.Get(), nullptr) << "the lobby holds the options panel";
        ASSERT_TRUE(UiTestDriver::PressButton("UI Root/Lobby/MainUI/MainHide/btOption"));
        engine->RunFrame();
        ASSERT_TRUE(Lobby().option->ActiveInHierarchy());
    }
    void Press(const std::string& path) {
        // ASSERT leaves only this helper when it fails; the calling test carries on with its next
        // line.
        ASSERT_TRUE(UiTestDriver::PressButton(path)) << path;
        engine->RunFrame();
    }
    LobbyOption& Panel() const { return *Lobby().option->GetComponent<LobbyOption>(); }
    static const std::string& Text(const platform::Ref<platform::Label>& label) { return label->Text(); }
    LanguagePopup& List() const { return *Panel().languagePopup; }
    const std::string& PopupText() const { return LobbyPopup::_instance->lbContent->Text(); }
    // Reads the caption from the button's child named "Label". If there is no such child it
    // returns an empty string, so the comparison fails with a readable message instead of a crash.
    std::string CouponCaption() const {
        const platform::Transform* label = Panel().goCouponButton->GetTransform().Find("Label");
        return label != nullptr ? label->GetGameObject().GetComponent<platform::Label>()->Text() : std::string();
    }

    platform::FakeDeviceInfo* device = nullptr;
    // Not owned here: Install took the object, and TearDown replaces it, so the pointer is for use
    // within the test body only.
    platform::FakeNetworkReachability* network = nullptr;
};

TEST_F(LobbyOptionTest, TheTogglesShowTheirValuesAndSurviveARestart) {
    OpenOptions();
    EXPECT_EQ(Text(Panel().lbShadowEffectBt), "OFF");
    EXPECT_EQ(Text(Panel().lbEffectSountBt), "ON");
    EXPECT_EQ(Panel().btSoundEffect->spriteName, LobbyOption::kOnSprite);

    // The level before the press is checked too, so the change to the shadow preset can be put
    // down to the switch.
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), platform::QualitySettings::kNoShadowPreset);
    Press(kShadow);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), platform::QualitySettings::kShadowPreset)
        << "the renderer casts shadows";
    Press(kSound);
    Press(kMusic);
    EXPECT_EQ(Text(Panel().lbShadowEffectBt), "ON");
    EXPECT_EQ(Text(Panel().lbEffectSountBt), "OFF");
    EXPECT_EQ(Text(Panel().lbEffectBackgroundBt), "OFF");
    EXPECT_EQ(Panel().btShadowSetting->spriteName, LobbyOption::kOnSprite);
    EXPECT_EQ(Panel().btSoundEffect->spriteName, LobbyOption::kOffSprite);
    EXPECT_EQ(platform::AudioSettings::EffectsVolume(), 0.0f) << "effect sound off silences the effects";
    EXPECT_FALSE(platform::GameObject::Find("UI Root/Option/Frame/GameLevel")) << "the rating badge is Korean only";

    engine->SendApplicationQuit();
    // Restart stays in this process, so the level is set back by hand. Otherwise the check after
    // it would pass on the level left over from before.
    platform::QualitySettings::SetQualityLevel(platform::QualitySettings::kNoShadowPreset);   // a new process
    Restart();
    OpenOptions();
    // From here on the options and captions come from what was saved: shadows on, both sounds off,
    // the reverse of the values at the first opening.
    EXPECT_TRUE(GameDataMgr::optionData.shadowEffect);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), platform::QualitySettings::kShadowPreset)
        << "the saved switch holds from the start";
    EXPECT_FALSE(GameDataMgr::optionData.effectSound);
    EXPECT_FALSE(GameDataMgr::optionData.backgroundSound);
    EXPECT_EQ(Text(Panel().lbShadowEffectBt), "ON");
    EXPECT_EQ(Text(Panel().lbEffectSountBt), "OFF");
    EXPECT_EQ(Text(Panel().lbEffectBackgroundBt), "OFF");
    EXPECT_EQ(Panel().btSoundBackground->spriteName, LobbyOption::kOffSprite);
}

TEST_F(LobbyOptionTest, ChoosingTheCurrentLanguageOnlyClosesTheList) {
    OpenOptions();
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 1) << "English from the device";
    EXPECT_EQ(Text(Panel().lbLanguageBt), "English");
    // The lobby may already have popups stacked, so the list is judged by the difference: one more
    // while it is open, the same count once it has closed.
    const int stacked = Lobby().popupMono.Count();

    Press(kChooseLanguage);
    ASSERT_TRUE(List().GetGameObject().ActiveSelf());
    EXPECT_EQ(Lobby().popupMono.Count(), stacked + 1);
    // The expected text is looked up in the table, so the check holds for whichever language is
    // current.
    EXPECT_EQ(List().title->text(), TableMgr::LocalizeString("LI5i"));
    const platform::GameObject* englishObject = platform::GameObject::Find(LanguagePath("English"));
    ASSERT_NE(englishObject, nullptr);
    const LanguageButton* english = englishObject->GetComponent<LanguageButton>();
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(english->toggle->Value()) << "the language in use is checked";
    // Copied into a string of its own. Text returns a reference into the label, which would follow
    // a change and then compare equal to itself.
    const std::string caption = Text(Panel().lbLanguage);

    Press(LanguagePath("English"));
    EXPECT_FALSE(List().GetGameObject().ActiveSelf());
    EXPECT_EQ(Lobby().popupMono.Count(), stacked);
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 1);
    EXPECT_EQ(TableMgr::CurrentLocalize(), 1);
    EXPECT_EQ(Text(Panel().lbLanguage), caption);

    Press(kChooseLanguage);
    EXPECT_EQ(List().title->text(), TableMgr::LocalizeString("LI5i")) << "shown again";
    Press(LanguagePath("Deutsche"));
    EXPECT_FALSE(List().GetGameObject().ActiveSelf());
    // Three codes are seen in this test: 1 for English, 5 for Deutsche and 0 for 한국어. The option
    // and the table have to agree on them.
    EXPECT_EQ(GameDataMgr::optionData.languageCode, 5);
    EXPECT_EQ(TableMgr::CurrentLocalize(), 5);
    EXPECT_EQ(Text(Panel().lbLanguageBt), "Deutsche");
    // Looked up after the switch, so the table answers in the new language and a label still
    // showing the old text would fail.
    EXPECT_EQ(Text(Panel().lbLanguage), TableMgr::LocalizeString("bshn"));
    // The coupon caption is compared with a literal: it reads "Coupon" in German and has its own
    // text in Korean.
    EXPECT_EQ(CouponCaption(), "Coupon");

    Press(kChooseLanguage);
    Press(LanguagePath("한국어"));
    EXPECT_EQ(TableMgr::CurrentLocalize(), 0);
    EXPECT_EQ(CouponCaption(), "쿠폰 입력");
}

TEST_F(LobbyOptionTest, SigningInStartsTheFirstCloudLoadAndSigningOutDropsTheWish) {
    OpenOptions();
    EXPECT_EQ(Text(Panel().lbSignInOut), TableMgr::LocalizeString(LobbyOption::kSignInKey));
    Press("UI Root/Option/Frame/Account/SignInOut");
    EXPECT_TRUE(gameService->IsSignedIn());
    EXPECT_EQ(Text(Panel().lbSignInOut), TableMgr::LocalizeString(LobbyOption::kSignOutKey));
    EXPECT_TRUE(GameDataMgr::isGoogleLogin());
    // The sum is 1 and the commits alone are 1, so there were 0 reads: with no copy in the cloud,
    // the load turned straight into an upload.
    EXPECT_EQ(gameService->Reads() + gameService->Commits(), 1)
        << "the first cloud load found no copy and uploaded this one";
    EXPECT_EQ(gameService->Commits(), 1);

    Press("UI Root/Option/Frame/Account/SignInOut");
    EXPECT_FALSE(gameService->IsSignedIn());
    EXPECT_EQ(Text(Panel().lbSignInOut), TableMgr::LocalizeString(LobbyOption::kSignInKey));
    EXPECT_FALSE(GameDataMgr::isGoogleLogin());

    // A cancelled sign-in has to leave the caption and the saved wish as they were after signing
    // out.
    gameService->SetSignInStatus(platform::GameService::SignInStatus::Canceled);
    Press("UI Root/Option/Frame/Account/SignInOut");
    EXPECT_EQ(Text(Panel().lbSignInOut), TableMgr::LocalizeString(LobbyOption::kSignInKey));
    EXPECT_FALSE(GameDataMgr::isGoogleLogin());

    gameService->SetSignInStatus(platform::GameService::SignInStatus::Success);
    Press("UI Root/Option/Frame/Account/SignInOut");
    // Signed in for the second time, yet the count stays at 1, because the first load is
    // remembered and not run again.
    EXPECT_EQ(gameService->Commits(), 1) << "the first load ran once on this install";
}

TEST_F(LobbyOptionTest, ARestoreWithoutAnAnswerSaysTheNetworkIsNeededAndGrantsNothing) {
    platform::Settings::Current().Set(HexolithNative::kRewardServerSetting, "https://127.0.0.1:1");   // nobody there
    OpenOptions();
    const int crystals = GameDataMgr::playerData.crystal;
    Press("UI Root/Option/Frame/Account/Restoration");
    // The refused connection is real, so frames wait on real time for it; bounded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // WaitForResults lets real time pass for the connection, and RunFrame then lets the game act
    // on the result. Both are needed before the popup can show.
    while (!LobbyPopup::_instance->isShow && std::chrono::steady_clock::now() < deadline) {
        platform::HttpService::Of(*engine).WaitForResults(std::chrono::milliseconds(20));
        engine->RunFrame();
    }
    ASSERT_TRUE(LobbyPopup::_instance->isShow);
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString("OUXL"));
    Press(kAcceptOk);
    // Compared after the popup is accepted, so a reward granted on pressing OK would be caught as
    // well.
    EXPECT_EQ(GameDataMgr::playerData.crystal, crystals);
    // Removed because the settings outlive the test, and the next one relies on there being no
    // reward server.
    platform::Settings::Current().Remove(HexolithNative::kRewardServerSetting);
}

TEST_F(LobbyOptionTest, ARestoreWithNoRewardServerSaysTheServiceIsNotAvailable) {
    OpenOptions();
    const int crystals = GameDataMgr::playerData.crystal;
    Press("UI Root/Option/Frame/Account/Restoration");
    // With no server set there is nothing to wait for: the popup is there after the one frame that
    // Press runs.
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString(LobbyOption::kServiceUnavailableKey));
    // The literal pins the English wording, which holds because the fake device starts the game in
    // English.
    EXPECT_EQ(PopupText(), "This service is not available.");
    Press(kAcceptOk);
    EXPECT_EQ(GameDataMgr::playerData.crystal, crystals);
}

TEST_F(LobbyOptionTest, TheBackKeyClosesTheConsentSettingsFirstThenThePanel) {
    // Set before the panel opens, because whether the consent button shows depends on it.
    Common::isGDPRCountry = true;
    OpenOptions();
    ASSERT_TRUE(Panel().gdprCheckButton->ActiveSelf()) << "a device in the consent area sees the button";
    Panel().OnClickGDPRButton();
    GDPRController& consent = *Panel().gdprController;
    ASSERT_TRUE(consent.settingGDPRCheckObject->ActiveInHierarchy());
    // The controller holds two views, one for the intro and one for the settings. Opened from the
    // options, only the second may show.
    EXPECT_FALSE(consent.introGDPRCheckObject->ActiveSelf());

    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(consent.settingGDPRCheckObject->ActiveSelf());
    // One back key closes one layer. If the same key also reached the panel, both would be gone
    // after the first press.
    EXPECT_TRUE(Lobby().option->ActiveSelf()) << "only the settings closed";

    UiTestDriver::BackKey();
    engine->RunFrame();
    EXPECT_FALSE(Lobby().option->ActiveSelf());
    EXPECT_TRUE(Lobby().mainUI->ActiveSelf());
    // A static flag, so it is cleared for the tests that expect a device outside the consent area.
    Common::isGDPRCountry = false;
}

TEST_F(LobbyOptionTest, ACloudCopyLoadedFromThePanelReplacesTheProfileAndRestartsAtTheConsentScene) {
    // An empty scene under build index 0 gives the restart something to load; the test then needs
    // only the index to see that it happened.
    engine->Scenes().Add(0, "Consent", [](platform::Scene&) {});
    PlayerData cloud = PlayerData::NewProfile();
    cloud.gold = 98765;
    const std::vector<std::uint8_t> bytes = CustomMathf::SerializeToByte(cloud);
    // Stored under the file name the game itself asks for; under another name the load would find
    // no copy. The played time of 5000 ms is 5 seconds.
    gameService->SetSavedGame(std::string(GameDataMgr::kCloudeFileName),
                              {.data = bytes, .playedTime = std::chrono::milliseconds(5000)});
    OpenOptions();

    Press(kCloudLoad);
    EXPECT_TRUE(gameService->IsSignedIn()) << "signed in first";
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString("EPjS"));
    // The first popup is a question and the profile is replaced only after its OK. The second one
    // just reports, and its OK starts the move to scene 0.
    Press(kChooseOk);
    EXPECT_EQ(GameDataMgr::playerData.gold, 98765);
    EXPECT_EQ(ProfileOnDisk().gold, 98765) << "adopted and saved at once";
    // "-" is the value while no cloud time is known, so anything else shows that the load recorded
    // one.
    EXPECT_NE(GameDataMgr::optionData.cloudSaveTime, "-");
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString("ljWq"));

    Press(kAcceptOk);
    engine->RunFrames(2);
    EXPECT_EQ(ActiveBuildIndex(), 0);
}

TEST_F(LobbyOptionTest, CloudRequestsWithoutTheNetworkOnlySaySo) {
    network->SetReachable(false);
    OpenOptions();
    // Each popup is dismissed before the next button, so the second text cannot be left over from
    // the first.
    for (const char* button : {kCloudSave, kCloudLoad}) {
        Press(button);
        EXPECT_EQ(PopupText(), TableMgr::LocalizeString("OUXL")) << button;
        Press(kAcceptOk);
    }
    EXPECT_TRUE(gameService->Opens().empty());
    // One sign-in was counted when the lobby opened. A count still at 1, with no file opened,
    // shows that both requests stopped before reaching the service.
    EXPECT_EQ(gameService->SignIns().size(), 1u) << "only the lobby's own, declined";
}

TEST_F(LobbyOptionTest, AFailedCloudSaveLeavesTheTimeAndSaysSo) {
    // Only the commit fails. Sign-in still succeeds, so the save gets as far as its last step
    // before the error.
    gameService->SetCommitStatus(platform::GameService::SavedGameStatus::NetworkError);
    OpenOptions();
    Press(kCloudSave);
    // The message is two table texts joined by a space. The first is the same for both outcomes
    // and the second tells failure from success.
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString("R30q") + " " + TableMgr::LocalizeString("mcqy"));
    EXPECT_EQ(GameDataMgr::optionData.cloudSaveTime, "-");

    Press(kAcceptOk);
    gameService->SetCommitStatus(platform::GameService::SavedGameStatus::Success);
    Press(kCloudSave);
    EXPECT_EQ(PopupText(), TableMgr::LocalizeString("R30q") + " " + TableMgr::LocalizeString("dhOj"));
    // The label may hold more than the time, so the check looks for the time inside its text.
    EXPECT_NE(Text(Panel().lbCloudTime).find(GameDataMgr::optionData.cloudSaveTime), std::string::npos);
}

// The lobby theme as the mixer has it: playing, paused, or not there at all.
enum class Heard { Playing, Paused, Nothing };

// Searches the mixer's voices for the lobby clip and reports the first match; no such voice gives
// Nothing. The cast yields a usable pointer only while the null audio backend is the one in use.
Heard LobbyTheme() {
    const auto* mixer = dynamic_cast<const platform::NullAudioBackend*>(&platform::AudioSystem::Current()->Backend());
    for (const auto& [id, voice] : mixer->Voices()) {
        if (voice.clipName == LobbyOption::kMusicClip) {
            return voice.paused ? Heard::Paused : Heard::Playing;
        }
    }
    return Heard::Nothing;
}

TEST_F(LobbyOptionTest, TheMusicSwitchPausesAndResumesTheLobbyTheme) {
    for (const int lobby : {2, 3}) {
        // Adds the scene number to any failure in the loop, since both lobbies go through the same
        // checks.
        SCOPED_TRACE(lobby);
        OpenLobby(lobby);
        EXPECT_EQ(LobbyTheme(), Heard::Playing) << "the theme plays from the lobby's first frame";
        // One second of play is put on the clock before the first pause, which the playback check
        // after the steps needs.
        engine->RunFor(1.0);

        const struct {
            const char* press;
            Heard       heard;
            const char* shown;
            const char* why;
        } steps[] = {
            {kOptionButton, Heard::Playing, "ON", "opening the panel leaves the music alone"},
            {kMusic, Heard::Paused, "OFF", "music off"},
            {kSound, Heard::Paused, "OFF", "effect sound is not the music's switch"},
            {kMusic, Heard::Playing, "ON", "music on again"},
            {kSound, Heard::Playing, "ON", "effect sound back on"},
            {kClose, Heard::Playing, "ON", "closing the panel keeps it playing"},
        };
        // The steps run in order on one lobby and build on each other. Music and effect sound are
        // pressed twice each, so both are on again when the second lobby opens.
        for (const auto& step : steps) {
            Press(step.press);
            EXPECT_EQ(LobbyTheme(), step.heard) << step.why;
            EXPECT_EQ(Text(Panel().lbEffectBackgroundBt), step.shown) << step.why;
        }
        // The theme played for 1 second before the pause, so a resumed one is past 1.0. A
        // restarted one would have only the few frames since the music came back on.
        EXPECT_GT(Panel().backgroundSound->PlaybackTime(), 1.0f) << "resumed where it stopped, not restarted";
    }
    Press(kOptionButton);
    Press(kMusic);
    EXPECT_FALSE(GameDataMgr::optionData.backgroundSound);
    // Opened without Restart, so the new lobby meets the option as it stands in memory, switched
    // off two lines above.
    OpenLobby(2);
    // Both Paused and Nothing pass: it does not matter whether the voice exists, only that it is
    // not heard.
    EXPECT_NE(LobbyTheme(), Heard::Playing) << "a lobby opened with music off stays quiet";
}

// The holder of the Hindi font: made as a scene makes it, it has the font from the resources and
// puts it on a label.
TEST_F(LobbyOptionTest, TheFontChangerHoldsTheHindiFontAndPutsItOnALabel) {
    OpenLobby();
    platform::GameObject& holder = engine->ActiveScene().CreateObject("Fonts");
    holder.AddComponent(platform::ComponentRegistry::Create("LabelFontChanger"));
    // Asked for only after the component has been added to an object in the scene, which is what
    // gives Instance() something to return.
    const LabelFontChanger& changer = LabelFontChanger::Instance();
    ASSERT_NE(changer.GetFont(), nullptr);
    EXPECT_EQ(changer.GetFont()->Family(), "Noto Sans Devanagari");
    platform::Label& label = *Panel().lbLanguageBt;
    // A null font stands for the UI's own font, so the label must start without one for the change
    // to be seen.
    ASSERT_EQ(label.font, nullptr) << "labels start in the UI's font";
    changer.ChangeFont(label);
    EXPECT_EQ(label.font, changer.GetFont());
}

}  // namespace
}  // namespace game::testing
