#pragma once

#include "platform/sdk/DeviceInfo.h"

#include <string_view>

namespace platform {

class Settings;

// This machine's answers. The locale is the setting "device.locale" when given, else the first
// of LC_ALL, LC_MESSAGES and LANG that is set, without its encoding and modifier ("de_DE.UTF-8"
// gives "de_DE"); the C and POSIX locales count as "en_US". A desktop has no cellular network, so
// the network country is the setting "device.networkCountry" (empty by default). The API level
// ("device.sdkLevel", 0) and the device id ("device.androidId", empty) are settings too; there is
// no on-screen keyboard. The app's version and package are "app.versionName",
// "app.versionCode" and "app.packageName"; the model is "device.model", else the system's name
// and machine ("Linux x86_64"). A desktop has no app packages: the apps counted as installed
// are this game and the comma-separated "device.installedApps", and their installer is
// "device.installer" (empty: no store app), so store pages open in the browser. Both openers
// hand the page to the UrlOpener.
class LocalDeviceInfo : public DeviceInfo {
public:
    static constexpr std::string_view kLocaleSetting = "device.locale";
    static constexpr std::string_view kNetworkCountrySetting = "device.networkCountry";
    static constexpr std::string_view kSdkLevelSetting = "device.sdkLevel";
    static constexpr std::string_view kAndroidIdSetting = "device.androidId";
    static constexpr std::string_view kModelSetting = "device.model";
    static constexpr std::string_view kInstalledAppsSetting = "device.installedApps";
    static constexpr std::string_view kInstallerSetting = "device.installer";
    static constexpr std::string_view kVersionNameSetting = "app.versionName";
    static constexpr std::string_view kVersionCodeSetting = "app.versionCode";
    static constexpr std::string_view kPackageNameSetting = "app.packageName";
    static constexpr std::string_view kDefaultVersionName = "1.0.0";
    static constexpr std::string_view kDefaultVersionCode = "1";
    static constexpr std::string_view kDefaultPackageName = "com.hexolith.twinstickshooter";

    // Reads the process's settings.
                        LocalDeviceInfo();
    explicit            LocalDeviceInfo(const Settings& settings);

    std::string         GetCurrentLanguage() const override;
    std::string         GetNetworkCountryIso() const override;
    int                 GetSdkLevel() const override;
    std::string         GetAndroidId() const override;
    std::string         GetAppVersionName() const override;
    std::string         GetAppVersionCode() const override;
    std::string         GetAppPackageName() const override;
    std::string         GetDeviceModel() const override;
    AppQuery            QueryAppInstalled(std::string_view packageName) const override;
    std::string         GetInstallerPackageName(std::string_view packageName) const override;
    bool                OpenInStore(std::string_view address) override;
    bool                OpenInBrowser(std::string_view address) override;

private:
    std::string         TrimmedSetting(std::string_view key, std::string_view fallback) const;

    const Settings&     settings;
};

}  // namespace platform
