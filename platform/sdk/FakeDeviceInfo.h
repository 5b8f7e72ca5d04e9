/*
 * Stands in for the device with plain stored values, so game code that depends on language,
 * country, version or other installed apps can be tested without a phone. The setters change the
 * fields and the overridden queries read them back, so a new value shows at the next question.
 * Installed apps and failing queries sit in separate maps keyed by package, and calls to the
 * openers are logged in order.
 */
#pragma once

#include "platform/sdk/DeviceInfo.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// For tests: answers what the test set, and counts the questions. The openers keep the
// addresses they were given and succeed unless told otherwise.
class FakeDeviceInfo : public DeviceInfo {
public:
    std::string         GetCurrentLanguage() const override;
    std::string         GetNetworkCountryIso() const override;
    int                 GetSdkLevel() const override { return sdkLevel; }
    int                 GetKeyboardHeight() const override { return keyboardHeight; }
    std::string         GetAndroidId() const override { return androidId; }
    std::string         GetAppVersionName() const override { return versionName; }
    std::string         GetAppVersionCode() const override { return versionCode; }
    std::string         GetAppPackageName() const override { return packageName; }
    std::string         GetDeviceModel() const override { return deviceModel; }
    AppQuery            QueryAppInstalled(std::string_view package) const override;
    std::string         GetInstallerPackageName(std::string_view package) const override;
    bool                OpenInStore(std::string_view address) override;
    bool                OpenInBrowser(std::string_view address) override;

    void                SetCurrentLanguage(std::string locale) { currentLanguage = std::move(locale); }
    void                SetNetworkCountryIso(std::string country) { networkCountryIso = std::move(country); }
    void                SetSdkLevel(int level) { sdkLevel = level; }
    void                SetKeyboardHeight(int pixels) { keyboardHeight = pixels; }
    void                SetAndroidId(std::string id) { androidId = std::move(id); }
    void                SetAppVersion(std::string name, std::string code);
    void                SetAppPackageName(std::string name) { packageName = std::move(name); }
    void                SetDeviceModel(std::string model) { deviceModel = std::move(model); }
    // Setting a package again replaces its installer. The default leaves the installer empty,
    // which still counts as installed.
    void                SetInstalled(std::string package, std::string installer = {});
    // The installed-app query for this package fails with the message.
    void                SetInstalledQueryFails(std::string package, std::string message) { failingQueries[std::move(package)] = std::move(message); }
    // Changes only the returned result; the address is recorded either way.
    void                SetOpenersSucceed(bool value) { openersSucceed = value; }

    // Lets a test check that the game caches the answer rather than asking again.
    int                 LanguageQueries() const { return languageQueries; }
    int                 NetworkCountryQueries() const { return networkCountryQueries; }
    const std::vector<std::string>& OpenedInStore() const { return openedInStore; }
    const std::vector<std::string>& OpenedInBrowser() const { return openedInBrowser; }

private:
    // The fields with a value here give a usable device without any setup; the strings without one
    // answer empty until set.
    std::string         currentLanguage = "en_US";
    std::string         networkCountryIso;
    std::string         androidId;
    std::string         versionName = "1.0.0";
    std::string         versionCode = "1";
    std::string         packageName = "com.example.game";
    std::string         deviceModel;
    // std::less<> allows lookup by string_view without building a std::string first.
    std::map<std::string, std::string, std::less<>> installed;  // package -> its installer
    std::map<std::string, std::string, std::less<>> failingQueries;  // package -> failure
    std::vector<std::string> openedInStore;
    std::vector<std::string> openedInBrowser;
    int                 sdkLevel = 0;
    int                 keyboardHeight = 0;
    bool                openersSucceed = true;
    // Mutable because the queries that count themselves are const.
    mutable int         languageQueries = 0;
    mutable int         networkCountryQueries = 0;
};

}  // namespace platform
