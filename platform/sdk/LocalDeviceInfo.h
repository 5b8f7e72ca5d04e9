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
// no on-screen keyboard.
class LocalDeviceInfo : public DeviceInfo {
public:
    static constexpr std::string_view kLocaleSetting = "device.locale";
    static constexpr std::string_view kNetworkCountrySetting = "device.networkCountry";
    static constexpr std::string_view kSdkLevelSetting = "device.sdkLevel";
    static constexpr std::string_view kAndroidIdSetting = "device.androidId";

    // Reads the process's settings.
                        LocalDeviceInfo();
    explicit            LocalDeviceInfo(const Settings& settings);

    std::string         GetCurrentLanguage() const override;
    std::string         GetNetworkCountryIso() const override;
    int                 GetSdkLevel() const override;
    std::string         GetAndroidId() const override;

private:
    const Settings&     settings;
};

}  // namespace platform
