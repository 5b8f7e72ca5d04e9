/*
 * Runs the lobby's options panel: shadow, sound and language settings, cloud save and load, reward
 * restore and web pages. The handlers write straight into the shared GameDataMgr options and then
 * redraw the widgets from them. Awake registers the handlers by name, so buttons and language
 * entries reach them as messages; Start settles the language and builds the language list.
 * Sign-in, cloud and restore requests finish in callbacks, which hold a reference to the panel and
 * test it before touching it. Whatever shows the loading screen needs a matching hide on each path
 * through those callbacks.
 */
#include "lobby/options/LobbyOption.h"

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/resource/ResourceMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/LobbyPopup.h"
#include "foundation/ui/UILoading.h"
#include "foundation/ui/WidgetRefs.h"
#include "lobby/LobbyMain.h"
#include "lobby/options/LanguageButton.h"
#include "lobby/options/LanguagePopup.h"
#include "platform/assets/FieldReader.h"
#include "platform/audio/AudioSettings.h"
#include "platform/base/Log.h"
#include "platform/render/QualitySettings.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/NetworkReachability.h"
#include "platform/storage/Settings.h"
#include "platform/text/TextFormat.h"
#include "services/consent/GDPRController.h"
#include "services/device/PlatformToolsManager.h"
#include "services/native/HexolithNative.h"
#include "services/native/RewardRestoreReply.h"
#include "services/startup/GameServiceLogin.h"
#include "services/startup/SystemLanguage.h"

#include <utility>

namespace game {
namespace {

using widget_refs::SetActive;
using widget_refs::SetText;

// Must stay equal to the key of the Korean entry in the languages table filled by Awake; the
// coupon caption and the help page are chosen by it.
constexpr int kKoreanCode = 0;
constexpr std::string_view kKoreanCoupon = "쿠폰 입력";
constexpr std::string_view kCoupon = "Coupon";

void SetLocalized(const platform::Ref<platform::Label>& label, std::string_view key) {
    SetText(label, TableMgr::LocalizeString(key));
}

std::string_view OnOff(bool on) {
    return TableMgr::LocalizeString(on ? LobbyOption::kOnKey : LobbyOption::kOffKey);
}

void ShowSwitch(const platform::Ref<platform::Sprite>& sprite, bool on) {
    if (platform::Sprite* target = sprite.Get()) {
        target->spriteName = std::string(on ? LobbyOption::kOnSprite : LobbyOption::kOffSprite);
    }
}

// One-button message whose button only hides the popup; use it when nothing has to follow the
// player's answer.
void ShowMessage(std::string text) {
    LobbyPopup::SetAcceptPopup(text, [] { LobbyPopup::Hide(); });
}

// "Save complete", "Load failed": the action's word and the outcome's.
void ShowOutcome(std::string_view actionKey, bool success) {
    ShowMessage(platform::TextFormat::Format("{0} {1}", TableMgr::LocalizeString(actionKey),
                                             TableMgr::LocalizeString(success ? "dhOj" : "mcqy")));
}

void OpenPage(std::string_view setting, std::string_view fallback) {
    const std::string page = platform::Settings::Current().GetString(setting, fallback);
    // A page that fails to open is only logged; the player gets no message.
    if (!platform::DeviceInfo::Current().OpenInBrowser(page)) {
        platform::Log::Errorf("LobbyOption: the page {} could not be opened", page);
    }
}

// Returns a reference into the shared options, not a copy, so an assignment through it is seen by
// the next read anywhere.
OptionInfo& Options() {
    return GameDataMgr::optionData;
}

}  // namespace

// ---- creation and first frame ----

void LobbyOption::Awake() {
    SetActive(btDev, false);
    SetActive(goCouponButton, false);
    // The keys are the codes kept in Options().languageCode, given to the entries and passed to
    // TableMgr. Renumbering one would make an already chosen code mean another language.
    languages = {{0, "한국어"},       {1, "English"},      {2, "日本語"},     {3, "简化字"},
                 {4, "正體字"},       {5, "Deutsche"},     {6, "italiano"},   {7, "Español"},
                 {8, "Français"},     {9, "Bahasa melayu"}, {10, "português"}, {11, "tiếng Việt"},
                 {12, "Türkçe"},      {13, "ภาษาไทย"},     {14, "Русский язык"}, {15, "हिन्दी"}};
    // Start writes the version through lbVerson, which is not read from the fields itself, so it
    // has to be pointed at a label here.
    lbVerson = lbVerson_Android;
    // The consent button shows in a GDPR country, and elsewhere only when an agreement is stored;
    // with nothing stored the preference counts as false.
    SetActive(gdprCheckButton, Common::isGDPRCountry || Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false));
    RegisterEntries();
}

void LobbyOption::Start() {
    SetFont();
    SetText(lbVerson, platform::TextFormat::Format("V. {0}", PlatformToolsManager::Instance().GetAppBundleVersion()));
    ShowToggles();
    if (Options().backgroundSound) {
        StartMusic();
    }
    const std::string& uuid = GameDataMgr::playerData.uuid;
    // Shows only the tail of a long id: if kUuidShown were 8, a 36-character id would be cut from
    // position 28. An id no longer than the limit is shown whole, which also keeps the subtraction
    // from wrapping below zero.
    SetText(lbUUID, uuid.size() > kUuidShown ? std::string_view(uuid).substr(uuid.size() - kUuidShown) : uuid);
    // A negative code means no language is set yet. It is replaced before the entries are made, so
    // that the right one starts checked and ChangeLanguage gets a usable code.
    if (Options().languageCode < 0) {
        Options().languageCode = SystemLanguage::DeviceLanguageCode();
    }
    if (LanguagePopup* list = languagePopup.Get()) {
        for (const auto& [code, name] : languages) {
            // The operation name must match the one registered in RegisterEntries, or a click on
            // the entry reaches no handler.
            list->CreateButton(name, code, *this, "ClickCountryCode", code == Options().languageCode);
        }
        list->Realignment();
    }
    // Called directly, not through ClickCountryCode, which would return early because the code is
    // already the current one. It also rewrites the captions set at the top of Start, before the
    // language was settled.
    ChangeLanguage();
    if (LanguagePopup* list = languagePopup.Get()) {
        list->GetGameObject().SetActive(false);
    }
    // Only a silent volume is raised: 0 becomes 1, while 0.5 stays as it is.
    if (Options().effectSound && platform::AudioSettings::EffectsVolume() == 0.0f) {
        platform::AudioSettings::SetEffectsVolume(1.0f);
    }
}

// Redraws on each showing what may have changed while the panel was hidden, such as the sign-in
// state and the time of the last cloud save.
void LobbyOption::OnEnable() {
    ShowSignInState();
    ShowCloudTime();
    ShowCouponCaption();
    ShowSwitch(btShadowSetting, Options().shadowEffect);
    ShowSwitch(btSoundEffect, Options().effectSound);
    ShowSwitch(btSoundBackground, Options().backgroundSound);
}

// Rewrites the fixed captions in the current language; no font is touched. The cloud time is
// included because its caption is localized too, so ChangeLanguage needs no separate call for it.
void LobbyOption::SetFont() {
    SetLocalized(lbShadowEffect, "RtCC");
    SetLocalized(lbEffectSound, "TNpg");
    SetLocalized(lbEffectBackground, "LjTH");
    SetLocalized(lbLanguage, "bshn");
    SetLocalized(lbUserId, "uL4y");
    SetLocalized(lbDeveloper, "Hdbr");
    SetLocalized(lbSave, "R30q");
    SetLocalized(lbLoad, "BgMG");
    SetLocalized(lbRestoration, "iIcv");
    ShowCloudTime();
}

void LobbyOption::ShowToggles() const {
    SetText(lbShadowEffectBt, OnOff(Options().shadowEffect));
    SetText(lbEffectSountBt, OnOff(Options().effectSound));
    SetText(lbEffectBackgroundBt, OnOff(Options().backgroundSound));
}

// Serves both the first start and the return from a pause, so callers need not know which applies.
void LobbyOption::StartMusic() const {
    platform::AudioSource* music = backgroundSound.Get();
    if (music == nullptr) {
        return;
    }
    // Paused music is resumed and the method ends here; going on to Play is left for music that is
    // not paused.
    if (music->IsPaused()) {
        music->UnPause();
        return;
    }
    // The clip is fetched only when the source has none, so later starts reuse it.
    if (!music->Clip()) {
        music->SetClip(ResourceMgr::GetSound(kMusicClip));
    }
    music->Play();
}

void LobbyOption::ShowSignInState() const {
    SetText(lbSignInOut, TableMgr::LocalizeString(GameServiceLogin::IsSignedIn() ? kSignOutKey : kSignInKey));
}

void LobbyOption::ShowCloudTime() const {
    SetText(lbCloudTime, platform::TextFormat::Format("{0} : {1}", TableMgr::LocalizeString("tvyq"), Options().cloudSaveTime));
}

void LobbyOption::ShowCouponCaption() const {
    const platform::GameObject* coupon = goCouponButton.Get();
    // The caption is found by the child name "Label"; if that child is renamed or has no label
    // component, the text is silently left alone.
    const platform::Transform* caption = coupon != nullptr ? coupon->GetTransform().Find("Label") : nullptr;
    if (platform::Label* label = caption != nullptr ? caption->GetGameObject().GetComponent<platform::Label>() : nullptr) {
        label->SetText(std::string(Options().languageCode == kKoreanCode ? kKoreanCoupon : kCoupon));
    }
}

// ---- toggles ----

void LobbyOption::ClickShadowEffect() {
    // The option is flipped first; the quality level, the text and the sprite are then all taken
    // from its new value.
    Options().shadowEffect = !Options().shadowEffect;
    platform::QualitySettings::SetQualityLevel(Options().shadowEffect ? platform::QualitySettings::kShadowPreset
                                                                      : platform::QualitySettings::kNoShadowPreset);
    SetText(lbShadowEffectBt, OnOff(Options().shadowEffect));
    ShowSwitch(btShadowSetting, Options().shadowEffect);
}

void LobbyOption::ClickEffectSound() {
    Options().effectSound = !Options().effectSound;
    SetText(lbEffectSountBt, OnOff(Options().effectSound));
    // Effects are muted through the volume, not by stopping sounds, so the switch gives either
    // full volume or zero.
    platform::AudioSettings::SetEffectsVolume(Options().effectSound ? 1.0f : 0.0f);
    ShowSwitch(btSoundEffect, Options().effectSound);
}

void LobbyOption::ClickEffectBackground() {
    Options().backgroundSound = !Options().backgroundSound;
    SetText(lbEffectBackgroundBt, OnOff(Options().backgroundSound));
    if (!Options().backgroundSound) {
        if (platform::AudioSource* music = backgroundSound.Get()) {
            // Paused, not stopped, so that StartMusic can resume it when the switch is turned on
            // again.
            music->Pause();
        }
    } else {
        StartMusic();
    }
    ShowSwitch(btSoundBackground, Options().backgroundSound);
}

// ---- language ----

std::string_view LobbyOption::LanguageName(int code) const {
    // An unknown code gives an empty name instead of failing. The returned view points into the
    // table's own string, so it must not outlive that entry.
    const auto found = languages.find(code);
    return found != languages.end() ? std::string_view(found->second) : std::string_view();
}

void LobbyOption::ClickLanguage() {
    LanguagePopup* list = languagePopup.Get();
    LobbyMain* lobby = lobbyMain.Get();
    // Both are needed: without the lobby the list could not go on the popup stack, so it is not
    // shown at all.
    if (list == nullptr || lobby == nullptr) {
        return;
    }
    list->GetGameObject().SetActive(true);
    // ClickCountryCode closes the list with this same stack, which takes the entry pushed here off
    // again.
    lobby->popupMono.Push(*list);
}

void LobbyOption::ClickCountryCode(LanguageButton& languageButton) {
    // The list closes on any choice, even when the language already in use is picked.
    if (LanguagePopup* list = languagePopup.Get(); list != nullptr && lobbyMain) {
        list->Close(lobbyMain->popupMono);
    }
    // Choosing the current language again ends here, so no captions are looked up or rewritten for
    // nothing.
    if (languageButton.languageCode() == Options().languageCode) {
        return;
    }
    Options().languageCode = languageButton.languageCode();
    ChangeLanguage();
}

void LobbyOption::ChangeLanguage() {
    // Comes first because the captions below are looked up in the table's current language; set
    // later, they would still appear in the old one.
    TableMgr::SetCurrentLocalize(Options().languageCode);
    if (LanguagePopup* list = languagePopup.Get()) {
        list->CheckLanguage(Options().languageCode);
    }
    SetText(lbLanguageBt, LanguageName(Options().languageCode));
    SetFont();
    ShowToggles();
    ShowSignInState();
    platform::Log::Infof("LobbyOption: language {}", TableMgr::CurrentLocalize());
    ShowCouponCaption();
}

// ---- game-service account and the cloud copy ----

bool LobbyOption::HasNetwork() {
    // The refusal message is shown here, so callers simply stop on false.
    if (platform::NetworkReachability::Current().IsReachable()) {
        return true;
    }
    ShowMessage(TableMgr::LocalizeString("OUXL"));
    return false;
}

void LobbyOption::ClickSignInOut() {
    // Signing out finishes at once, with no loading screen or callback; only signing in has to
    // wait for a reply.
    if (GameServiceLogin::IsSignedIn()) {
        GameServiceLogin::SignOut();
        SetText(lbSignInOut, TableMgr::LocalizeString(kSignInKey));
        GameDataMgr::isGoogleLogin(false);
        return;
    }
    UILoading::Show();
    const platform::Ref<LobbyOption> self(this);
    GameServiceLogin::SignIn([self](bool success) {
        // Runs whatever the result and even if the panel is gone, since the loading screen does
        // not belong to the panel.
        UILoading::Hide();
        if (success) {
            if (self) {
                SetText(self->lbSignInOut, TableMgr::LocalizeString(kSignOutKey));
            }
            GameDataMgr::FirstLoadCloudeLoadData(nullptr);
        }
        // Records a failed sign-in as well, so the flag follows the latest attempt.
        GameDataMgr::isGoogleLogin(success);
    });
}

// Runs a step once the player is signed in, at once or after a successful sign-in. The step starts
// with the loading screen up and has to hide it itself: CloudSave does so in its reply, CloudeLoad
// right away.
void LobbyOption::WithSignIn(void (LobbyOption::*step)()) {
    UILoading::Show();
    if (GameServiceLogin::IsSignedIn()) {
        (this->*step)();
        return;
    }
    const platform::Ref<LobbyOption> self(this);
    GameServiceLogin::SignIn([self, step](bool success) {
        // A failed sign-in, or a panel that is gone, ends the action here; the step that would
        // have hidden the loading screen never runs, so it is hidden now.
        if (!success || !self) {
            UILoading::Hide();
            return;
        }
        ((*self).*step)();
    });
}

void LobbyOption::ClickCloudSave() {
    if (HasNetwork()) {
        WithSignIn(&LobbyOption::CloudSave);
    }
}

void LobbyOption::CloudSave() {
    const platform::Ref<LobbyOption> self(this);
    GameDataMgr::CloudeSaveGame([self](bool isSuccess) {
        UILoading::Hide();
        // Only the time label needs the panel; the outcome message below is shown even when the
        // panel no longer exists.
        if (isSuccess && self) {
            self->ShowCloudTime();
        }
        ShowOutcome("R30q", isSuccess);
    });
}

void LobbyOption::ClickCloudLoad() {
    if (HasNetwork()) {
        WithSignIn(&LobbyOption::CloudeLoad);
    }
}

void LobbyOption::CloudeLoad() {
    // WithSignIn left the loading screen up, but the player must first answer a question; it comes
    // back once the load is accepted.
    UILoading::Hide();
    const platform::Ref<LobbyOption> self(this);
    LobbyPopup::SetChoosePopup(
        TableMgr::LocalizeString("EPjS"),
        [self] {
            LobbyPopup::Hide();
            // The question is hidden before the loading screen appears, and the load starts only
            // from this answer; the other one just hides the popup.
            UILoading::Show();
            GameDataMgr::CloudeLoadGame([self](bool isSuccess) {
                UILoading::Hide();
                // A failure leaves through this branch, so the restart further down is offered
                // only for a profile that did load.
                if (!isSuccess) {
                    ShowOutcome("BgMG", false);
                    return;
                }
                if (self) {
                    self->ShowCloudTime();
                }
                // The whole game starts again from its first scene on the loaded profile.
                LobbyPopup::SetAcceptPopup(TableMgr::LocalizeString("ljWq"), [] {
                    LobbyPopup::Hide();
                    Common::GameRestart();
                });
            });
        },
        [] { LobbyPopup::Hide(); });
}

// ---- reward restore ----

void LobbyOption::ClickRestoration() {
    if (!HasNetwork()) {
        return;
    }
    const platform::Ref<LobbyOption> self(this);
    // The reply may come after the panel is gone, in which case it is dropped without a message.
    HexolithNative::Instance().CashRestoration([self](const RewardRestoreReply& reply) {
        if (self) {
            self->RestorationResult(reply);
        }
    });
}

void LobbyOption::RestorationResult(const RewardRestoreReply& reply) {
    switch (reply.status) {
        case RewardRestoreReply::Status::Granted: {
            // The native service has added and saved the crystals already; the lobby's counter
            // only catches up, so nothing is granted twice.
            const platform::Ref<LobbyMain> lobby = lobbyMain;
            // The popup captures the lobby rather than this panel, so the counter can still be
            // updated if the panel goes before the player accepts.
            LobbyPopup::SetAcceptPopup(platform::TextFormat::Format(TableMgr::LocalizeString("YsiN"), reply.crystals),
                                       [lobby] {
                                           if (lobby) {
                                               // Passes the whole total from the profile, not the
                                               // granted amount: with 120 crystals held after a
                                               // grant of 20, the counter gets 120.
                                               lobby->SetCrystal(GameDataMgr::playerData.crystal);
                                           }
                                           LobbyPopup::Hide();
                                       });
            break;
        }
        case RewardRestoreReply::Status::NetworkError:
            ShowMessage(TableMgr::LocalizeString("OUXL"));
            break;
        case RewardRestoreReply::Status::NotAvailable:
            ShowMessage(TableMgr::LocalizeString(kServiceUnavailableKey));
            break;
        // Nothing owed and a rejected request share one message, so the player cannot tell them
        // apart; only the network and availability cases have their own.
        case RewardRestoreReply::Status::NothingOwed:
        case RewardRestoreReply::Status::Rejected:
            ShowMessage(TableMgr::LocalizeString("myBV"));
            break;
    }
}

// ---- links and consent ----

void LobbyOption::ClickFacebookLink() {
    OpenPage(kFacebookPageSetting, kDefaultFacebookPage);
}

void LobbyOption::OnZenDeskURLOpen() {
    if (Options().languageCode == kKoreanCode) {
        OpenPage(kHelpCentreKoreanSetting, kDefaultHelpCentreKorean);
    } else {
        OpenPage(kHelpCentreEnglishSetting, kDefaultHelpCentreEnglish);
    }
}

void LobbyOption::OnClickGDPRButton() {
    if (GDPRController* consent = gdprController.Get()) {
        consent->OnStartGDPRCheck(false);
    }
}

void LobbyOption::RegisterEntries() {
    // The names are what the senders use, so renaming one here needs the same change in whatever
    // sends it. These handlers take no argument; ClickCountryCode does and is registered
    // separately below.
    const std::pair<const char*, void (LobbyOption::*)()> entries[] = {
        {"ClickShadowEffect", &LobbyOption::ClickShadowEffect},
        {"ClickEffectSound", &LobbyOption::ClickEffectSound},
        {"ClickEffectBackground", &LobbyOption::ClickEffectBackground},
        {"ClickLanguage", &LobbyOption::ClickLanguage},
        {"ClickRestoration", &LobbyOption::ClickRestoration},
        {"ClickFacebookLink", &LobbyOption::ClickFacebookLink},
        {"ClickSignInOut", &LobbyOption::ClickSignInOut},
        {"ClickDeveloper", &LobbyOption::ClickDeveloper},
        {"ClickCloudSave", &LobbyOption::ClickCloudSave},
        {"ClickCloudLoad", &LobbyOption::ClickCloudLoad},
        {"OnClickGDPRButton", &LobbyOption::OnClickGDPRButton},
        {"OnZenDeskURLOpen", &LobbyOption::OnZenDeskURLOpen},
    };
    for (const auto& [name, entry] : entries) {
        // The init-capture copies the member pointer into the handler, which therefore does not
        // depend on this local table after the method returns.
        RegisterMessage(name, [this, entry = entry] { (this->*entry)(); });
    }
    RegisterMessage("ClickCountryCode", [this](const platform::MessageArg& arg) {
        // The cast succeeds only for exactly the type CreateButton sends, a Ref to a
        // LanguageButton. Any other argument gives null, and a null or expired button is ignored
        // as well.
        const auto* button = std::any_cast<platform::Ref<LanguageButton>>(&arg);
        if (button != nullptr && *button) {
            ClickCountryCode(**button);
        }
    });
}

void LobbyOption::ReadFields(const platform::FieldReader& fields) {
    LobbyMono::ReadFields(fields);
    fields.Read("lobbyMain", lobbyMain);
    fields.Read("languagePopup", languagePopup);
    fields.Read("goCouponButton", goCouponButton);
    fields.Read("btDev", btDev);
    // Pairs each field name with the address of its member, so a new label needs one row here.
    // lbVerson has none, because Awake copies it from lbVerson_Android.
    const std::pair<const char*, platform::Ref<platform::Label>*> labels[] = {
        {"lbShadowEffectBt", &lbShadowEffectBt}, {"lbEffectSountBt", &lbEffectSountBt},
        {"lbEffectBackgroundBt", &lbEffectBackgroundBt}, {"lbLanguageBt", &lbLanguageBt},
        {"lbDeveloper", &lbDeveloper}, {"lbShadowEffect", &lbShadowEffect}, {"lbEffectSound", &lbEffectSound},
        {"lbEffectBackground", &lbEffectBackground}, {"lbLanguage", &lbLanguage}, {"lbRestoration", &lbRestoration},
        {"lbUUID", &lbUUID}, {"lbSignInOut", &lbSignInOut}, {"lbCloudTime", &lbCloudTime}, {"lbSave", &lbSave},
        {"lbLoad", &lbLoad}, {"lbUserId", &lbUserId}, {"lbVerson_Android", &lbVerson_Android},
    };
    for (const auto& [name, label] : labels) {
        fields.Read(name, *label);
    }
    fields.Read("backgroundSound", backgroundSound);
    fields.Read("gdprController", gdprController);
    fields.Read("gdprCheckButton", gdprCheckButton);
    fields.Read("btShadowSetting", btShadowSetting);
    fields.Read("btSoundEffect", btSoundEffect);
    fields.Read("btSoundBackground", btSoundBackground);
}

}  // namespace game
