#include "platform/sdk/LocalDeviceInfo.h"

#include "platform/storage/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view LocaleFromEnvironment() {
    // POSIX order of precedence for the messages category.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string NormalisedLocale(std::string_view locale) {
    locale = Trim(locale);
    locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
    if (locale.empty() || locale == "C" || locale == "POSIX") {
        return "en_US";
    }
    return std::string(locale);
}

}  // namespace

LocalDeviceInfo::LocalDeviceInfo() : LocalDeviceInfo(Settings::Current()) {}

LocalDeviceInfo::LocalDeviceInfo(const Settings& source) : settings(source) {}

std::string LocalDeviceInfo::GetCurrentLanguage() const {
    if (const std::optional<std::string> configured = settings.Get(kLocaleSetting)) {
        return NormalisedLocale(*configured);
    }
    return NormalisedLocale(LocaleFromEnvironment());
}

std::string LocalDeviceInfo::GetNetworkCountryIso() const {
    std::string country(Trim(settings.GetString(kNetworkCountrySetting, "")));
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return country;
}

int LocalDeviceInfo::GetSdkLevel() const {
    return settings.GetInt(kSdkLevelSetting, 0);
}

std::string LocalDeviceInfo::GetAndroidId() const {
    return std::string(Trim(settings.GetString(kAndroidIdSetting, "")));
}

}  // namespace platform
