/*
 * Gives the game its facts about the app and the device, nearly all of them fetched from
 * DeviceInfo. Initialize copies the version texts and the foldable flag into fields, which are
 * filled only once it has run, whereas the getters ask the device on each call. Instance creates
 * the component on first use, so no scene has to contain it.
 */
#include "services/device/PlatformToolsManager.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/crypto/Uuid.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/storage/Settings.h"

namespace game {
namespace {

platform::DeviceInfo& Device() {
    return platform::DeviceInfo::Current();
}

}  // namespace

PlatformToolsManager& PlatformToolsManager::Instance() {
    if (PlatformToolsManager* existing = instance.Get(); existing != nullptr) {
        return *existing;
    }
    // Reached on first use and again if the earlier component has been destroyed. The new object
    // must survive scene changes, and Initialize is left to the caller.
    platform::GameObject& holder = platform::Engine::Current().ActiveScene().CreateObject(std::string(kObjectName));
    PlatformToolsManager& created = holder.AddComponent<PlatformToolsManager>();
    platform::Object::DontDestroyOnLoad(&created);
    instance = platform::Ref<PlatformToolsManager>(&created);
    return created;
}

void PlatformToolsManager::Initialize() {
    clientVersion = Device().GetAppVersionName();
    clientVersionCode = GetAppBuildCode();
    isiPhoneXDevice = false;
    ChecDeviceGalaxyfoldable();
}

void PlatformToolsManager::ChecDeviceGalaxyfoldable() {
    isGalaxyfoldable = IsGalaxyFoldableModel(Device().GetDeviceModel());
}

// Both texts must occur somewhere in the model name, in any order but in matching letter case.
bool PlatformToolsManager::IsGalaxyFoldableModel(std::string_view model) {
    return model.find(kFoldableMaker) != std::string_view::npos && model.find(kFoldableModel) != std::string_view::npos;
}

std::string PlatformToolsManager::GetCurrentLanguage() {
    return Device().GetCurrentLanguage();
}

std::string PlatformToolsManager::GetGDPRCoumtryCode() const {
    return Device().GetNetworkCountryIso();
}

bool PlatformToolsManager::IsAppInstalled(std::string_view packageName) const {
    const platform::DeviceInfo::AppQuery query = Device().QueryAppInstalled(packageName);
    // A failed query is logged and answered like an absent app, so callers cannot tell the two
    // apart.
    if (!query.failure.empty()) {
        platform::Log::Errorf("exception{}", query.failure);
        return false;
    }
    return query.installed;
}

void PlatformToolsManager::OpenMoregame() const {
    platform::DeviceInfo& device = Device();
    const std::string page = DeveloperPage();
    // An empty installer name for the store package is taken to mean there is no store to open, so
    // the same page goes to the browser.
    if (device.GetInstallerPackageName(kStorePackage).empty()) {
        device.OpenInBrowser(page);
        return;
    }
    device.OpenInStore(page);
}

std::string PlatformToolsManager::DeveloperPage() {
    return platform::Settings::Current().GetString(kDeveloperPageSetting, kDefaultDeveloperPage);
}

std::string PlatformToolsManager::GetAppBuildCode() const {
    return Device().GetAppVersionCode();
}

std::string PlatformToolsManager::GetAppBundleVersion() const {
    return Device().GetAppVersionName();
}

std::string PlatformToolsManager::GetAppBundleIdentifier() const {
    return Device().GetAppPackageName();
}

// Each call makes a new random value, so a caller that needs a lasting id has to store the first
// one.
std::string PlatformToolsManager::GetDeviceUUID() const {
    return platform::Uuid::NewRandom().ToUpperString();
}

}  // namespace game
