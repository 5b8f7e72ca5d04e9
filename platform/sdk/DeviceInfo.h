#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    // The app's version name ("1.0.3"), its version code in decimal ("10003") and its package
    // name ("com.example.game").
    virtual std::string GetAppVersionName() const = 0;
    virtual std::string GetAppVersionCode() const = 0;
    virtual std::string GetAppPackageName() const = 0;
    // The maker and the model as a phone reports them together ("samsung SM-F900F").
    virtual std::string GetDeviceModel() const = 0;
    // Whether the app with this package name can be started here; when the question itself
    // fails (a phone's package manager may), the failure's message and not installed.
    struct AppQuery {
        bool            installed = false;
        std::string     failure;
    };
    virtual AppQuery    QueryAppInstalled(std::string_view packageName) const = 0;
    // The package that installed the given one; empty when that is unknown or nothing did.
    virtual std::string GetInstallerPackageName(std::string_view packageName) const = 0;
    // Shows the page in the store app, or in the browser; false when the address is refused or
    // could not be opened.
    virtual bool        OpenInStore(std::string_view address) = 0;
    virtual bool        OpenInBrowser(std::string_view address) = 0;

    // The installed implementation; a LocalDeviceInfo until another is installed.
    static DeviceInfo&  Current();
    // Replaces the current implementation; none puts the local one back.
    static void         Install(std::unique_ptr<DeviceInfo> deviceInfo);
};

}  // namespace platform
