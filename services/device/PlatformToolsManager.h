#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace game {

// The one object through which the game asks the device about itself: the app's version, the
// locale, the cellular network's country, installed apps, the foldable model; and the one that
// opens the maker's page in the store. The questions go to platform::DeviceInfo, which stands in
// for the phone's bridge. Kept across scene loads.
class PlatformToolsManager : public platform::Component {
public:
    static constexpr std::string_view kObjectName = "PlatformToolsManager";
    static constexpr std::string_view kStorePackage = "com.android.vending";
    static constexpr std::string_view kDeveloperPageSetting = "store.developerPage";
    static constexpr std::string_view kDefaultDeveloperPage = "https://play.google.com/store/apps/developer?id=Hexolith";
    // A foldable is a model text holding both, letter case as written.
    static constexpr std::string_view kFoldableMaker = "samsung";
    static constexpr std::string_view kFoldableModel = "SM-F9";

    std::string         clientVersion;
    std::string         clientVersionCode;
    bool                isiPhoneXDevice = false;  // never true on this platform
    bool                isGalaxyfoldable = false;

    // On first use a new object of kObjectName is made for it and kept across scene loads; the
    // scene is not searched.
    static PlatformToolsManager& Instance();
    // The one made already, or none; asking makes nothing.
    static const PlatformToolsManager* Existing() { return instance.Get(); }

    // Fills the fields; the consent scene calls it before anything reads them.
    void                Initialize();
    void                ChecDeviceGalaxyfoldable();

    static std::string  GetCurrentLanguage();
    std::string         GetGDPRCoumtryCode() const;
    // False, with a log line, when the question fails.
    bool                IsAppInstalled(std::string_view packageName) const;
    // The maker's page in the store app, or in the browser when the store app installed nothing.
    void                OpenMoregame() const;
    std::string         GetAppBuildCode() const;
    std::string         GetAppBundleVersion() const;
    std::string         GetAppBundleIdentifier() const;
    // A new random GUID: 36 upper-case characters with hyphens.
    std::string         GetDeviceUUID() const;
    static std::string  GetDeviceModelName() { return {}; }

    // The store page OpenMoregame opens: the setting kDeveloperPageSetting, else the default.
    static std::string  DeveloperPage();

    // The foldable rule on a model text.
    static bool         IsGalaxyFoldableModel(std::string_view model);

    bool                WantsUpdate() const override { return false; }

private:
    static inline platform::Ref<PlatformToolsManager> instance;
};

}  // namespace game
