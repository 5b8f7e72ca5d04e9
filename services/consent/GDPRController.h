#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Label.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace game {

// Decides whether the device is in the privacy-consent area, shows the consent panel when consent
// is needed and missing, stores the answer and ends the app on a refusal. The consent scene drives
// one with the intro panel; the options panel holds another with the settings panel.
class GDPRController : public platform::Component {
public:
    using Callback = std::function<void()>;

    static constexpr std::array<std::string_view, 31> gdprCountryCodes{
        "gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg", "se", "es", "sk", "si", "ie",
        "ee", "gb", "at", "it", "cz", "hr", "cy", "pt", "pl", "fr", "fi", "hu", "is", "li", "no"};
    static constexpr std::string_view kPrivacyServerSetting = "privacy.server";
    static constexpr std::string_view kLearnMorePath = "/GdprServer/aosdesc.html";
    // Without a privacy server the game's own copy of the page, under its resources.
    static constexpr std::string_view kShippedLearnMorePage = "Privacy/aosdesc.html";
    static constexpr std::string_view kEuCheckPath = "/GdprServer/euip.aspx";
    static constexpr float kQuitDelay = 0.5f;
    static constexpr float kWebCheckTimeout = 3.0f;

    platform::Ref<platform::Label>      debugLabel;
    platform::Ref<platform::GameObject> introGDPRCheckObject;
    platform::Ref<platform::GameObject> settingGDPRCheckObject;
    platform::Ref<platform::GameObject> settingGDPRAppCloseObject;
    platform::Ref<platform::GameObject> loadingUI;
    platform::Ref<platform::GameObject> introCloseButton;
    platform::Ref<platform::GameObject> settingCloseButton;
    Callback            onAgree;
    bool                isIntro = false;

    // The country check and, when consent is missing, the panel; a routine.
    platform::Routine   Initialize(Callback agree, bool intro);
    void                OnStartGDPRCheck(bool intro);
    // The agree button: the only place consent is stored as given.
    void                OnAgrre();
    void                OnDisagree();
    void                AppQuit();
    void                OnClickAppQuit();
    // Closing the quit confirmation goes back to the consent panel; nothing is stored.
    void                OnClickCloseAppQuit();
    void                OnCloseSettingGDPRCheckObject();
    void                PassGDPR();
    void                OnClickLearnMoreButton();
    platform::Routine   CheckEUWebServer();
    static void         KillProcess();

    // The consent-area test on a country code, letter case ignored.
    static bool         IsGDPRCountryCode(std::string_view code);
    // The network country, or when the device reports none ("", "none", "UN" in any case) the
    // region of its locale; empty when neither is known.
    static std::string  ResolveCountryCode();
    static bool         HasNetworkCountry();
    // Analytics may start only once consent is given or not needed; the consent scene calls this
    // itself when it skips the check.
    static void         StartAnalytics();

    bool                IsQuitting() const { return quitting; }
    void                ReadFields(const platform::FieldReader& fields) override;
    bool                WantsUpdate() const override { return false; }

protected:
    void                Awake() override;

private:
    platform::Routine   QuitRoutine();
    void                AfterAreaCheck(bool inArea, bool store);
    void                AppendDebug(std::string_view text);
    void                HideConsentPanels();
    static void         SetShown(const platform::Ref<platform::GameObject>& object, bool shown);

    bool                quitting = false;
};

}  // namespace game
