#pragma once

#include <memory>
#include <string>

namespace platform {

// What the game may ask the device about itself. The phone bridge answered these on the
// original platform; here a local implementation answers from the environment and the settings,
// and tests install a FakeDeviceInfo.
class DeviceInfo {
public:
    virtual             ~DeviceInfo() = default;

    // The default locale as language, underscore, country: "en_US", "zh_CN", "in_ID". Empty when
    // the device cannot tell.
    virtual std::string GetCurrentLanguage() const = 0;
    // The cellular network's ISO country code in lower case ("de"); empty when there is none.
    virtual std::string GetNetworkCountryIso() const = 0;
    // The platform's API level (a phone's SDK_INT); 0 where the platform has none.
    virtual int         GetSdkLevel() const { return 0; }
    // Pixels of the screen's height that the on-screen keyboard covers; 0 without one.
    virtual int         GetKeyboardHeight() const { return 0; }
    // The device's stable id for this app (a phone's secure-settings "android_id"); empty when
    // the device has none.
    virtual std::string GetAndroidId() const { return {}; }

    // The installed implementation; a LocalDeviceInfo until another is installed.
    static DeviceInfo&  Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<DeviceInfo> deviceInfo);
};

}  // namespace platform
