/*
 * Runs the consent scene from device setup to the loading of the logo scene. Awake prepares data,
 * language, screen fit and the first picture; Start then launches AgreeStart, which awaits the
 * fades and the Korean consents one after another before the privacy check. The button handlers do
 * not resume that routine directly: they write a stored preference that it polls. Meanwhile Update
 * follows screen size changes and the back key. Both outcomes of the privacy check meet in
 * LoadLogoScene.
 */
#include "services/startup/AgreedTarvoleNew.h"

#include "foundation/common/Common.h"
#include "foundation/prefs/Prefs.h"
#include "foundation/profile/GameDataMgr.h"
#include "foundation/table/TableMgr.h"
#include "foundation/ui/WidgetRefs.h"
#include "foundation/util/QVUtil.h"
#include "platform/assets/FieldReader.h"
#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/storage/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/BackKey.h"
#include "services/consent/GDPRController.h"
#include "services/device/PlatformToolsManager.h"
#include "services/startup/SystemLanguage.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using widget_refs::SetActive;

constexpr std::string_view kKoreanRegion = "kr";

bool IsShown(const platform::GameObject* object) {
    return object != nullptr && object->ActiveInHierarchy();
}

// A share of a fade; a fade of no length is already complete.
float FadeShare(float elapsed, float duration) {
    return duration > 0.0f ? elapsed / duration : 1.0f;
}

// Consent answers must outlive a process that is killed before its next save.
void FlushPrefs() {
    if (!platform::Prefs::Shared().Save()) {
        platform::Log::Error("AgreedTarvoleNew: the consent answers could not be written");
    }
}

}  // namespace

// ---- bootstrap ----

void AgreedTarvoleNew::Awake() {
    // Zero means no size has been taken yet. The two values hold the size last fitted, which
    // FollowScreenSize compares with the current one.
    if (defaultWidth == 0.0f) {
        defaultWidth = static_cast<float>(platform::Screen::Width());
    }
    if (defaultHeight == 0.0f) {
        defaultHeight = static_cast<float>(platform::Screen::Height());
    }
    // The device flags and the version text read further down come from this object, so it is
    // initialized first.
    PlatformToolsManager& device = PlatformToolsManager::Instance();
    device.Initialize();
    // Analytics waits for the privacy check: the consent controller starts it once consent is
    // given or not needed.
    TableMgr::Instance().LoadTable();
    // The saved data must be loaded before SetLanguages, which reads the language code from it.
    GameDataMgr::LoadData();
    SetLanguages();

    // These devices get a fixed height fit and a shifted corner; the others are fitted by their
    // aspect ratio.
    if (device.isiPhoneXDevice) {
        if (platform::UIRoot* root = uiRoot.Get()) {
            root->fitWidth = false;
            root->fitHeight = true;
        }
        if (platform::UIAnchor* anchor = topRightAnchor.Get()) {
            anchor->pixelOffset = platform::Vector2(kNotchOffset, 0.0f);
        }
    } else {
        ApplyFit();
    }
    if (device.isGalaxyfoldable) {
        OnResetScreen();
    }
    Common::GetGDPRCountryCode();
    if (platform::Label* version = versionLabel.Get()) {
        version->SetText("VER." + device.clientVersion + " " + device.clientVersionCode);
    }
    SetActive(loadingUI, false);
    if (platform::Texture* logo = tarvoleCI.Get()) {
        logo->SetColor(color);
        logo->GetGameObject().SetActive(true);
    }
    if (platform::Sprite* background = tarvoleCI_BG.Get()) {
        background->GetGameObject().SetActive(true);
    }
    // Taking the current count as the baseline keeps back-key releases from before this scene from
    // being handled in it.
    seenBackReleases = platform::BackKey::ReleaseCount();
    RegisterMessage("ClickQuitClose", [this] { ClickQuitClose(); });
    RegisterMessage("OnApplyPrivateLeft", [this] { OnApplyPrivateLeft(); });
    RegisterMessage("OnApplyPrivateRight", [this] { OnApplyPrivateRight(); });
}

// This object goes on the stack first, so it lies beneath any panel pushed later. The preferences
// are initialized before the routine that reads them starts.
void AgreedTarvoleNew::Start() {
    popupMono = PopupStack();
    popupMono.Push(*this);
    Prefs::Initialize();
    StartCoroutine(AgreeStart());
}

// A negative code means no language is chosen yet, and the device's language takes its place.
// options is a reference, so the choice lands in the shared option data; nothing is saved here.
void AgreedTarvoleNew::SetLanguages() {
    OptionInfo& options = GameDataMgr::optionData;
    if (options.languageCode < 0) {
        options.languageCode = SystemLanguage::DeviceLanguageCode();
    }
    TableMgr::SetCurrentLocalize(options.languageCode);
}

bool AgreedTarvoleNew::FitsHeight(int width, int height) {
    if (height <= 0) {
        return false;
    }
    // Cutting to three decimals makes exact 16:9 fit the width: 1920 by 1080 gives 1.7777, cut to
    // 1.777, which is not above the limit. 2340 by 1080 gives 2.166 and fits the height.
    const float aspect = std::floor(static_cast<float>(width) / static_cast<float>(height) * 1000.0f) / 1000.0f;
    return aspect > 1.777f;
}

void AgreedTarvoleNew::ApplyFit() {
    if (platform::UIRoot* root = uiRoot.Get()) {
        const bool fitHeight = FitsHeight(platform::Screen::Width(), platform::Screen::Height());
        root->fitHeight = fitHeight;
        root->fitWidth = !fitHeight;
    }
}

void AgreedTarvoleNew::OnResetScreen() {
    // The new size is recorded first, so FollowScreenSize sees no difference on the next frame and
    // does not fit again.
    defaultWidth = static_cast<float>(platform::Screen::Width());
    defaultHeight = static_cast<float>(platform::Screen::Height());
    ApplyFit();
    if (platform::UIRoot* root = uiRoot.Get()) {
        QVUtil::ResetUiAnchors(root->GetGameObject());
    }
}

void AgreedTarvoleNew::FollowScreenSize() {
    if (!PlatformToolsManager::Instance().isGalaxyfoldable && !platform::Screen::IsResizable()) {
        return;
    }
    const bool widthChanged = defaultWidth > 0.0f && defaultWidth != static_cast<float>(platform::Screen::Width());
    const bool heightChanged = defaultHeight > 0.0f && defaultHeight != static_cast<float>(platform::Screen::Height());
    if (widthChanged || heightChanged) {
        OnResetScreen();
    }
}

// On return to the foreground the fit is redone without comparing sizes.
void AgreedTarvoleNew::OnApplicationFocus(bool focused) {
    if (focused && (PlatformToolsManager::Instance().isGalaxyfoldable || platform::Screen::IsResizable())) {
        OnResetScreen();
    }
}

// ---- the start routine ----

platform::Routine AgreedTarvoleNew::AgreeStart() {
    co_await FadeCompanyLogo();
    // The fade loop ends once time reaches zero, after drawing an alpha slightly above it, so the
    // last step to fully transparent is made here.
    color.a = 0.0f;
    if (platform::Texture* logo = tarvoleCI.Get()) {
        logo->SetColor(color);
        logo->GetGameObject().SetActive(false);
    }
    SetActive(loadingUI, true);

    co_await FadeBackground();

    if (Common::GetDeviceLangByAds() == kKoreanRegion && !Prefs::GetBoolean(PrefsKeys::ApplyPrivate, false)) {
        SetActive(applyTextDialog, true);
        // Resumes when StoreApplyPrivateWhenBothOn has written the preference. A device that
        // stored it on an earlier run skips the dialog.
        co_await platform::WaitUntil([] { return Prefs::GetBoolean(PrefsKeys::ApplyPrivate, false); });
    }
    SetActive(applyTextDialog, false);
    OnCheckGDPR();
    co_await platform::NextFrame{};
}

platform::Routine AgreedTarvoleNew::FadeCompanyLogo() {
    float time = 0.0f;
    bool fadingIn = true;
    // time counts up during the fade-in and back down during the fade-out. fadingIn lets the loop
    // start although time is still zero.
    while (time > 0.0f || fadingIn) {
        // Alpha before time moves: the first steps of the fade-out can still read full alpha.
        color.a = std::clamp(FadeShare(time, fadingIn ? fadeInTime : fadeOutTime), 0.0f, 1.0f);
        time += fadingIn ? platform::Time::DeltaTime() : -platform::Time::DeltaTime();
        if (platform::Texture* logo = tarvoleCI.Get()) {
            logo->SetColor(color);
        }
        // Each step at full alpha pauses for showTiem. With both fades at 1 s and steps of 0.25 s,
        // time reads 1.0, 1.25 and 1.0 at full alpha, which makes three pauses before 0.75 begins
        // the visible fade-out.
        if (color.a >= 1.0f) {
            fadingIn = false;
            co_await platform::WaitForSeconds{showTiem};
        }
        co_await platform::NextFrame{};
    }
}

platform::Routine AgreedTarvoleNew::FadeBackground() {
    platform::Sprite* background = tarvoleCI_BG.Get();
    // The start color is taken once; reading it inside the loop would blend from a color that has
    // already faded.
    const platform::Color start = background != nullptr ? background->color : backgroundFadeOutColor;
    // The loop runs one second whatever the setting; the setting only divides.
    for (float elapsed = 0.0f; elapsed < 1.0f; elapsed += platform::Time::DeltaTime()) {
        // The sprite is looked up again on each pass because it may have gone during the wait for
        // the next frame.
        if (platform::Sprite* fading = tarvoleCI_BG.Get()) {
            fading->SetColor(platform::Color::Lerp(start, backgroundFadeOutColor, FadeShare(elapsed, backgroundFadeOutTime)));
        }
        co_await platform::NextFrame{};
    }
    if (platform::Sprite* faded = tarvoleCI_BG.Get()) {
        // Sets the end color outright, since the loop may stop short of it: with a
        // backgroundFadeOutTime of 2 the share is still below 0.5 when the second is over.
        // Deactivating the sprite also lets HandleBackKey react from now on.
        faded->SetColor(backgroundFadeOutColor);
        faded->GetGameObject().SetActive(false);
    }
}

// ---- Korean consents ----

void AgreedTarvoleNew::OnApplyPrivateLeft() {
    isLeftEnable = !isLeftEnable;
    SetActive(leftSelected, isLeftEnable);
    StoreApplyPrivateWhenBothOn();
}

void AgreedTarvoleNew::OnApplyPrivateRight() {
    isRightEnable = !isRightEnable;
    SetActive(rightSelected, isRightEnable);
    StoreApplyPrivateWhenBothOn();
}

// Each tap flips one side, and both must be on at the same moment for the consent to be stored.
void AgreedTarvoleNew::StoreApplyPrivateWhenBothOn() {
    if (isLeftEnable && isRightEnable) {
        Prefs::SetBoolean(PrefsKeys::ApplyPrivate, true);
        FlushPrefs();
    }
}

// ---- privacy check ----

void AgreedTarvoleNew::OnCheckGDPR() {
    // The default is true, so a device with nothing stored goes through the check; only a stored
    // false skips it. That path starts analytics itself because the controller does not run.
    if (!Prefs::GetBoolean(PrefsKeys::is_GDPR_EU_Country, true)) {
        Common::isGDPRCountry = false;
        GDPRController::StartAnalytics();
        LoadLogoScene();
        return;
    }
    GDPRController* controller = gdprController.Get();
    // Without a controller the scene stays where it is instead of going on unchecked.
    if (controller == nullptr) {
        platform::Log::Error("AgreedTarvoleNew: the scene has no consent controller; the check cannot run");
        return;
    }
    // The answer may come after this component is gone. The reference then tests false, where a
    // captured this would dangle.
    const platform::Ref<AgreedTarvoleNew> self(this);
    StartCoroutine(controller->Initialize(
        [self] {
            if (self) {
                self->OnAgreeGDPR();
            }
        },
        true));
}

void AgreedTarvoleNew::OnAgreeGDPR() {
    LoadLogoScene();
}

// The leaving flag lets the first call alone load the scene. Preferences are written out before
// the scene changes.
void AgreedTarvoleNew::LoadLogoScene() {
    if (leaving) {
        return;
    }
    leaving = true;
    FlushPrefs();
    platform::Engine::Current().LoadScene(kLogoScene);
}

// ---- back key and the quit panel ----

void AgreedTarvoleNew::Update() {
    FollowScreenSize();
    const std::uint64_t releases = platform::BackKey::ReleaseCount();
    // The counter is compared rather than a key state, so several releases between two frames are
    // handled as one.
    if (releases != seenBackReleases) {
        seenBackReleases = releases;
        HandleBackKey();
    }
}

void AgreedTarvoleNew::HandleBackKey() {
    const platform::Sprite* background = tarvoleCI_BG.Get();
    GDPRController* controller = gdprController.Get();
    // While the intro background is still active the back key is ignored here.
    if (background != nullptr && IsShown(&background->GetGameObject())) {
        return;
    }
    if (controller == nullptr || !IsShown(&controller->GetGameObject()) ||
        !IsShown(controller->introGDPRCheckObject.Get())) {
        return;
    }
    // The back key on the consent panel is a refusal.
    controller->AppQuit();
}

void AgreedTarvoleNew::Close(PopupStack&) {
    if (platform::GameObject* panel = quit.Get()) {
        // Pressing back a second time hides the panel again.
        panel->SetActive(!panel->ActiveSelf());
    }
}

void AgreedTarvoleNew::ClickQuitClose() {
    SetActive(quit, false);
}

void AgreedTarvoleNew::ReadFields(const platform::FieldReader& fields) {
    // The base class reads its own fields first. The screen sizes and the two consent switches are
    // not read, so they keep their initial values.
    IntroMono::ReadFields(fields);
    fields.Read("uiRoot", uiRoot);
    fields.Read("versionLabel", versionLabel);
    fields.Read("topRightAnchor", topRightAnchor);
    fields.Read("tarvoleCI", tarvoleCI);
    fields.Read("tarvoleCI_BG", tarvoleCI_BG);
    fields.Read("loadingUI", loadingUI);
    fields.Read("applyTextDialog", applyTextDialog);
    fields.Read("leftSelected", leftSelected);
    fields.Read("rightSelected", rightSelected);
    fields.Read("gdprController", gdprController);
    fields.Read("quit", quit);
    fields.Read("color", color);
    fields.Read("showTiem", showTiem);
    fields.Read("fadeInTime", fadeInTime);
    fields.Read("fadeOutTime", fadeOutTime);
    fields.Read("backgroundFadeOutColor", backgroundFadeOutColor);
    fields.Read("backgroundFadeOutTime", backgroundFadeOutTime);
}

}  // namespace game
