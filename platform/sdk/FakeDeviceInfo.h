#pragma once

#include "platform/sdk/DeviceInfo.h"

namespace platform {

// For tests: answers what the test set, and counts the questions.
class FakeDeviceInfo : public DeviceInfo {
public:
    std::string         GetCurrentLanguage() const override;
    std::string         GetNetworkCountryIso() const override;

    void                SetCurrentLanguage(std::string locale) { currentLanguage = std::move(locale); }
    void                SetNetworkCountryIso(std::string country) { networkCountryIso = std::move(country); }

    int                 LanguageQueries() const { return languageQueries; }
    int                 NetworkCountryQueries() const { return networkCountryQueries; }

private:
    std::string         currentLanguage = "en_US";
    std::string         networkCountryIso;
    mutable int         languageQueries = 0;
    mutable int         networkCountryQueries = 0;
};

}  // namespace platform
