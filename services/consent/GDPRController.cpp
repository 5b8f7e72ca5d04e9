/*
 * Settles whether the player must be asked for consent and acts on the answer. Initialize works
 * out a country code and ends either in PassGDPR, which goes on without asking, or in
 * AfterAreaCheck, which opens a panel unless consent is already stored. CheckEUWebServer reaches
 * the same decision from a server's reply. The panel's buttons then arrive as messages registered
 * in ReadFields: agreeing stores consent and continues, while refusing leads towards QuitRoutine.
 * These handlers rely on onAgree and isIntro, which Initialize sets, so it has to run before a
 * button can carry the caller on.
 */
#include "services/consent/GDPRController.h"

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "platform/assets/FieldReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/net/HttpEndpoint.h"
#include "platform/net/HttpResult.h"
#include "platform/net/HttpService.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/sdk/Process.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/storage/Settings.h"
#include "platform/time/Time.h"
#include "services/analytics/FacebookManager.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

namespace game {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The characters are taken as unsigned because tolower is undefined for negative values, which
    // a plain char above 127 can be.
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The device layer hands codes over in lower case, so "UN" arrives as "un".
bool IsNoCountry(std::string_view code) {
    return code.empty() || EqualsIgnoringCase(code, "none") || EqualsIgnoringCase(code, "UN");
}

// The country of a locale in lower case: the first two-letter part after the language, so
// "en_GB", "en-GB" and "sr_Latn_RS" give "gb" and "rs"; a locale without one gives nothing.
std::string LocaleRegion(std::string_view locale) {
    // Drops an encoding or modifier first, so "de_DE.UTF-8" is read as "de_DE" and its last part
    // still has two letters.
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::size_t begin = locale.find_first_of("_-");
    while (begin != std::string_view::npos) {
        const std::size_t end = locale.find_first_of("_-", begin + 1);
        const std::string_view part = locale.substr(begin + 1, end == std::string_view::npos ? std::string_view::npos : end - begin - 1);
        // Length and letters together tell a region from other parts: in "sr_Latn_RS" the
        // four-letter script is passed over, and "es_419" yields nothing because its region is a
        // number.
        if (part.size() == 2 && std::ranges::all_of(part, [](unsigned char c) { return std::isalpha(c) != 0; })) {
            std::string region(part);
            std::ranges::transform(region, region.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return region;
        }
        begin = end;
    }
    return {};
}

std::optional<std::string> PrivacyServer() {
    return platform::HttpEndpoint::FromSettings(platform::Settings::Current(), GDPRController::kPrivacyServerSetting);
}

}  // namespace

// Everything that could flash up before the check has run is hidden here. Since AppendDebug writes
// only to a visible label, the debug trace stays empty until something shows the label again.
void GDPRController::Awake() {
    if (platform::Label* label = debugLabel.Get()) {
        label->GetGameObject().SetActive(false);
    }
    SetShown(introGDPRCheckObject, false);
    SetShown(settingGDPRCheckObject, false);
    SetShown(settingGDPRAppCloseObject, false);
}

bool GDPRController::IsGDPRCountryCode(std::string_view code) {
    return std::ranges::any_of(gdprCountryCodes, [code](std::string_view entry) { return EqualsIgnoringCase(entry, code); });
}

bool GDPRController::HasNetworkCountry() {
    return !IsNoCountry(Common::gdprCountryCode);
}

std::string GDPRController::ResolveCountryCode() {
    if (HasNetworkCountry()) {
        return Common::gdprCountryCode;
    }
    // A tablet or a phone without a SIM reports no network country; its locale still says where
    // the player probably is, which beats never asking.
    return LocaleRegion(platform::DeviceInfo::Current().GetCurrentLanguage());
}

void GDPRController::StartAnalytics() {
    FacebookManager::Instance().Initialize();
}

// The waits make this a coroutine, so the caller gets no answer from the call itself; the agree
// callback is the signal to go on. It is kept in the member because a panel may be answered long
// after this routine has ended.
platform::Routine GDPRController::Initialize(Callback agree, bool intro) {
    onAgree = std::move(agree);
    isIntro = intro;
    co_await platform::WaitForSeconds{isIntro ? 1.0f : 0.1f};

    SetShown(loadingUI, true);
    // Only the network country is stored: a guess from the locale must not stop a later start,
    // with a SIM inside the area, from asking.
    const bool fromNetwork = HasNetworkCountry();
    const std::string code = ResolveCountryCode();
    // With neither a network country nor a region in the locale, the player is let through unasked
    // and nothing is stored.
    if (IsNoCountry(code)) {
        AppendDebug("\nNone GDPR Country Code, Start Check EU Web Server : " + code);
        PassGDPR();
        co_return;
    }
    const bool inArea = IsGDPRCountryCode(code);
    co_await platform::WaitForSeconds{0.1f};

    AppendDebug("\nCheck GDPR Country Code : " + code + " , " + (inArea ? "True" : "False"));
    if (!inArea) {
        // A network code such as "us" stores the negative answer, while the same code guessed from
        // the locale passes without touching the preference.
        if (fromNetwork) {
            Prefs::SetBoolean(PrefsKeys::is_GDPR_EU_Country, false);
        }
        PassGDPR();
        co_return;
    }
    AfterAreaCheck(true, fromNetwork);
}

// Records the area for this run and, if store is set, for later ones. Consent given earlier skips
// the panel even inside the area.
void GDPRController::AfterAreaCheck(bool inArea, bool store) {
    Common::isGDPRCountry = inArea;
    if (store) {
        Prefs::SetBoolean(PrefsKeys::is_GDPR_EU_Country, inArea);
    }
    if (inArea && !Prefs::GetBoolean(PrefsKeys::isAgreeGDPR, false)) {
        OnStartGDPRCheck(isIntro);
        return;
    }
    PassGDPR();
}

void GDPRController::OnStartGDPRCheck(bool intro) {
    // The answer handlers branch on this flag, so it must match the panel that is about to be
    // shown.
    isIntro = intro;
    SetShown(loadingUI, false);
    SetShown(introGDPRCheckObject, isIntro);
    SetShown(settingGDPRCheckObject, !isIntro);
    SetShown(introCloseButton, false);
    SetShown(settingCloseButton, false);
}

// Continues without the player's answer and leaves isAgreeGDPR untouched, so that passing is never
// mistaken for consent. In the intro flow analytics is started before the callback, which may well
// leave the scene.
void GDPRController::PassGDPR() {
    SetShown(loadingUI, false);
    HideConsentPanels();
    if (isIntro) {
        StartAnalytics();
    }
    if (onAgree) {
        onAgree();
    }
}

void GDPRController::OnAgrre() {
    HideConsentPanels();
    // Stored before analytics starts and before the callback runs, so code reached from either
    // already finds the consent in place.
    Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, true);
    if (isIntro) {
        StartAnalytics();
    }
    if (onAgree) {
        onAgree();
    }
}

// A refusal in the intro quits straight away. In the settings it only opens a confirmation, and
// the consent stored so far stands until the player confirms.
void GDPRController::OnDisagree() {
    if (isIntro) {
        AppQuit();
        return;
    }
    SetShown(settingGDPRAppCloseObject, true);
}

void GDPRController::AppQuit() {
    // A second tap during the quit delay must not start another QuitRoutine. The flag is not
    // cleared again, as the process is about to end.
    if (quitting) {
        return;
    }
    quitting = true;
    StartCoroutine(QuitRoutine());
}

void GDPRController::OnClickAppQuit() {
    AppQuit();
}

void GDPRController::OnClickCloseAppQuit() {
    SetShown(settingGDPRAppCloseObject, false);
    // Once quitting has begun, the consent panel must not come back and offer an answer that would
    // be stored after the withdrawal.
    if (!quitting) {
        OnStartGDPRCheck(isIntro);
    }
}

void GDPRController::OnCloseSettingGDPRCheckObject() {
    SetShown(settingGDPRCheckObject, false);
}

platform::Routine GDPRController::QuitRoutine() {
    // Withdrawing consent before the save makes the next start ask again. A failed save is logged
    // but does not hold up the quit.
    Prefs::SetBoolean(PrefsKeys::isAgreeGDPR, false);
    // On a phone nothing runs after the kill, so the profile goes to disk first.
    if (!GameDataMgr::SaveProfile()) {
        platform::Log::Error("GDPRController: the profile could not be saved before quitting");
    }
    SetShown(loadingUI, true);
    co_await platform::WaitForSeconds{kQuitDelay};
    SetShown(loadingUI, false);
    KillProcess();
}

void GDPRController::KillProcess() {
    platform::Process::Current().Kill();
}

void GDPRController::OnClickLearnMoreButton() {
    // With a privacy server configured the page opens in the browser from there; otherwise the
    // copy among the game's resources is opened as a file.
    const std::optional<std::string> server = PrivacyServer();
    if (!server) {
        const std::filesystem::path page = platform::Resources::Root() / kShippedLearnMorePage;
        if (!platform::UrlOpener::Current().OpenFile(page)) {
            platform::Log::Errorf("GDPRController: the privacy information page {} could not be opened", page.string());
        }
        return;
    }
    const std::string page = platform::HttpEndpoint::Join(*server, kLearnMorePath);
    if (!platform::DeviceInfo::Current().OpenInBrowser(page)) {
        platform::Log::Errorf("GDPRController: the privacy information page {} could not be opened", page);
    }
}

platform::Routine GDPRController::CheckEUWebServer() {
    platform::Engine* engine = platform::Engine::CurrentOrNull();
    const std::optional<std::string> server = PrivacyServer();
    // The reply slot is shared with the callback because a reply may come after the time-out, when
    // this routine has finished. The late write then lands in memory the callback still owns.
    auto result = std::make_shared<std::optional<platform::HttpResult>>();
    if (engine != nullptr && server) {
        platform::HttpService::Of(*engine).Get(platform::HttpEndpoint::Join(*server, kEuCheckPath),
                                               platform::Ref<platform::Object>(this),
                                               [result](const platform::HttpResult& reply) { *result = reply; });
    } else {
        // Filling in a reply at once skips the wait below, and the reason is there for the log.
        platform::HttpResult missing;
        missing.errorText = "no privacy server configured";
        *result = std::move(missing);
    }
    float waited = 0.0f;
    // Polls once a frame until a reply or the time limit: with frames of 0.5 s and no reply, the
    // wait ends after six.
    while (!result->has_value() && waited < kWebCheckTimeout) {
        co_await platform::NextFrame{};
        waited += platform::Time::DeltaTime();
    }
    if (!result->has_value() || !(*result)->success) {
        platform::Log::Errorf("GDPRController: EU check failed: {}",
                              result->has_value() ? (*result)->errorText : std::string("time-out"));
        AppendDebug("\nChecked EU Web Server WWW error OR TimeOut");
        // An unanswered check counts as inside the area and is stored that way, so doubt leads to
        // asking rather than to skipping consent.
        AfterAreaCheck(true, true);
        co_return;
    }
    AppendDebug("\nChecked EU Web Server : " + (*result)->body);
    // Only a body of exactly "Y" means inside the area; any other successful reply, an empty one
    // included, means outside.
    AfterAreaCheck((*result)->body == "Y", true);
}

void GDPRController::AppendDebug(std::string_view text) {
    platform::Label* label = debugLabel.Get();
    if (label != nullptr && label->GetGameObject().ActiveInHierarchy()) {
        label->SetText(label->Text() + std::string(text));
    }
}

void GDPRController::HideConsentPanels() {
    SetShown(introGDPRCheckObject, false);
    SetShown(settingGDPRCheckObject, false);
}

// A reference that resolves to no object is passed over, so callers can switch panels without
// checking which ones their scene has.
void GDPRController::SetShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void GDPRController::ReadFields(const platform::FieldReader& fields) {
    fields.Read("debugLabel", debugLabel);
    fields.Read("introGDPRCheckObject", introGDPRCheckObject);
    fields.Read("settingGDPRCheckObject", settingGDPRCheckObject);
    fields.Read("settingGDPRAppCloseObject", settingGDPRAppCloseObject);
    fields.Read("loadingUI", loadingUI);
    fields.Read("introCloseButton", introCloseButton);
    fields.Read("settingCloseButton", settingCloseButton);
    // The message text is a separate string from the method's name, so renaming a handler such as
    // OnAgrre does not change what a button has to send.
    RegisterMessage("OnAgrre", [this] { OnAgrre(); });
    RegisterMessage("OnDisagree", [this] { OnDisagree(); });
    RegisterMessage("OnClickAppQuit", [this] { OnClickAppQuit(); });
    RegisterMessage("OnClickCloseAppQuit", [this] { OnClickCloseAppQuit(); });
    RegisterMessage("OnClickLearnMoreButton", [this] { OnClickLearnMoreButton(); });
    RegisterMessage("OnCloseSettingGDPRCheckObject", [this] { OnCloseSettingGDPRCheckObject(); });
}

}  // namespace game
