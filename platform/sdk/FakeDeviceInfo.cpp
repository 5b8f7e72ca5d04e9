/*
 * Answers device questions from values the test has set, and records the addresses passed to the
 * openers instead of opening anything.
 */
#include "platform/sdk/FakeDeviceInfo.h"

namespace platform {

std::string FakeDeviceInfo::GetCurrentLanguage() const {
    ++languageQueries;
    return currentLanguage;
}

std::string FakeDeviceInfo::GetNetworkCountryIso() const {
    ++networkCountryQueries;
    return networkCountryIso;
}

void FakeDeviceInfo::SetAppVersion(std::string name, std::string code) {
    versionName = std::move(name);
    versionCode = std::move(code);
}

void FakeDeviceInfo::SetInstalled(std::string package, std::string installer) {
    installed[std::move(package)] = std::move(installer);
}

DeviceInfo::AppQuery FakeDeviceInfo::QueryAppInstalled(std::string_view package) const {
    // A failure set for the package wins over its being installed, so both can be set and the
    // query still fails.
    if (const auto failing = failingQueries.find(package); failing != failingQueries.end()) {
        return {false, failing->second};
    }
    return {installed.contains(package), {}};
}

// An empty answer means either not installed or installed without a named installer. Failures set
// for the installed-app query do not affect this one.
std::string FakeDeviceInfo::GetInstallerPackageName(std::string_view package) const {
    const auto found = installed.find(package);
    return found == installed.end() ? std::string{} : found->second;
}

bool FakeDeviceInfo::OpenInStore(std::string_view address) {
    openedInStore.emplace_back(address);
    return openersSucceed;
}

bool FakeDeviceInfo::OpenInBrowser(std::string_view address) {
    openedInBrowser.emplace_back(address);
    return openersSucceed;
}

}  // namespace platform
