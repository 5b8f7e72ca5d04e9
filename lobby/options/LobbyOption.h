#pragma once

#include "foundation/ui/LobbyMono.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

class GDPRController;
class LanguageButton;
class LanguagePopup;
class LobbyMain;
struct RewardRestoreReply;

// The lobby's options panel: shadows, effect sound and music, the display language, the
// game-service account and the cloud copy of the profile, the reward restore, the user id and
// version, the support and social pages and the privacy consent settings. The lobby opens and
// closes it; the back key runs its close button.
class LobbyOption : public LobbyMono {
public:
    static constexpr std::string_view kOnSprite = "UI_BTN_YELLOW";
    static constexpr std::string_view kOffSprite = "UI_BTN_B-GRAY";
    static constexpr std::string_view kServiceUnavailableKey = "SvNa";   // "not available"
    static constexpr std::string_view kMusicClip = "BGM_Lobby";     // when the scene gives the source none
    static constexpr std::string_view kSignInKey = "uiSI";     // "Sign In"
    static constexpr std::string_view kSignOutKey = "uiSO";    // "Sign Out"
    static constexpr std::string_view kOnKey = "uiON";         // "ON"
    static constexpr std::string_view kOffKey = "uiOF";        // "OFF"
    static constexpr std::size_t kUuidShown = 12;
    // Addresses of the maker's pages are configuration.
    static constexpr std::string_view kFacebookPageSetting = "links.facebookPage";
    static constexpr std::string_view kHelpCentreKoreanSetting = "links.helpCentreKorean";
    static constexpr std::string_view kHelpCentreEnglishSetting = "links.helpCentreEnglish";
    static constexpr std::string_view kDefaultFacebookPage = "https://www.facebook.com/hexolith";
    static constexpr std::string_view kDefaultHelpCentreKorean = "https://hexolith.zendesk.com/hc/ko";
    static constexpr std::string_view kDefaultHelpCentreEnglish = "https://hexolith.zendesk.com/hc/en-us";

    platform::Ref<LobbyMain>            lobbyMain;
    platform::Ref<LanguagePopup>        languagePopup;
    platform::Ref<platform::GameObject> goCouponButton;
    platform::Ref<platform::GameObject> btDev;
    platform::Ref<platform::Label>      lbShadowEffectBt;
    platform::Ref<platform::Label>      lbEffectSountBt;
    platform::Ref<platform::Label>      lbEffectBackgroundBt;
    platform::Ref<platform::Label>      lbLanguageBt;
    platform::Ref<platform::Label>      lbDeveloper;
    platform::Ref<platform::Label>      lbShadowEffect;
    platform::Ref<platform::Label>      lbEffectSound;
    platform::Ref<platform::Label>      lbEffectBackground;
    platform::Ref<platform::Label>      lbLanguage;
    platform::Ref<platform::Label>      lbRestoration;
    platform::Ref<platform::Label>      lbUUID;
    platform::Ref<platform::Label>      lbSignInOut;
    platform::Ref<platform::Label>      lbCloudTime;
    platform::Ref<platform::Label>      lbSave;
    platform::Ref<platform::Label>      lbLoad;
    platform::Ref<platform::Label>      lbUserId;
    platform::Ref<platform::Label>      lbVerson_Android;
    platform::Ref<platform::AudioSource> backgroundSound;
    platform::Ref<GDPRController>       gdprController;
    platform::Ref<platform::GameObject> gdprCheckButton;
    platform::Ref<platform::Sprite>     btShadowSetting;
    platform::Ref<platform::Sprite>     btSoundEffect;
    platform::Ref<platform::Sprite>     btSoundBackground;
    std::map<int, std::string>          languages;
    platform::Ref<platform::Label>      lbVerson;

    // Bound to the panel's buttons.
    void                ClickShadowEffect();
    void                ClickEffectSound();
    void                ClickEffectBackground();
    void                ClickLanguage();
    void                ClickCountryCode(LanguageButton& languageButton);
    void                ClickRestoration();
    void                ClickFacebookLink();
    void                ClickSignInOut();
    void                ClickDeveloper() {}
    void                ClickCloudSave();
    void                ClickCloudLoad();
    void                OnClickGDPRButton();
    void                OnZenDeskURLOpen();

    // The display name of a language code; empty for none.
    std::string_view    LanguageName(int code) const;

    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;
    void                Start() override;
    void                OnEnable() override;

private:
    void                SetFont();
    void                ChangeLanguage();
    void                CloudSave();
    void                CloudeLoad();
    void                RestorationResult(const RewardRestoreReply& reply);
    // Runs the cloud step once signed in: at once when signed in, else after a sign-in.
    void                WithSignIn(void (LobbyOption::*step)());
    void                ShowToggles() const;
    // Resumes paused music where it stopped, else starts the lobby theme from its top.
    void                StartMusic() const;
    void                ShowSignInState() const;
    void                ShowCloudTime() const;
    void                ShowCouponCaption() const;
    void                RegisterEntries();
    static bool         HasNetwork();
};

}  // namespace game
