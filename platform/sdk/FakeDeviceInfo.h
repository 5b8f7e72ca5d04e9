#pragma once

#include "platform/sdk/DeviceInfo.h"

namespace platform {

// For tests: answers what the test set, and counts the questions.
class FakeDeviceInfo : public DeviceInfo {
public:
    std::string         GetCurrentLanguage() const override;
    std::string         GetNetworkCountryIso() const override;
    int                 GetSdkLevel() const override { return sdkLevel; }
    int                 GetKeyboardHeight() const override { return keyboardHeight; }
    std::string         GetAndroidId() const override { return androidId; }

    void                SetCurrentLanguage(std::string locale) { currentLanguage = std::move(locale); }
    void                SetNetworkCountryIso(std::string country) { networkCountryIso = std::move(country); }
    void                SetSdkLevel(int level) { sdkLevel = level; }
    void                SetKeyboardHeight(int pixels) { keyboardHeight = pixels; }
    void                SetAndroidId(std::string id) { androidId = std::move(id); }

    int                 LanguageQueries() const { return languageQueries; }
    int                 NetworkCountryQueries() const { return networkCountryQueries; }

private:
    std::string         currentLanguage = "en_US";
    std::string         networkCountryIso;
    std::string         androidId;
    int                 sdkLevel = 0;
    int                 keyboardHeight = 0;
    mutable int         languageQueries = 0;
    mutable int         networkCountryQueries = 0;
};

}  // namespace platform
