#include "platform/sdk/LocalDeviceInfo.h"

#include "platform/sdk/UrlOpener.h"
#include "platform/storage/Settings.h"

#include <sys/utsname.h>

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
    return TrimmedSetting(kAndroidIdSetting, "");
}

std::string LocalDeviceInfo::TrimmedSetting(std::string_view key, std::string_view fallback) const {
    return std::string(Trim(settings.GetString(key, fallback)));
}

std::string LocalDeviceInfo::GetAppVersionName() const {
    return TrimmedSetting(kVersionNameSetting, kDefaultVersionName);
}

std::string LocalDeviceInfo::GetAppVersionCode() const {
    return TrimmedSetting(kVersionCodeSetting, kDefaultVersionCode);
}

std::string LocalDeviceInfo::GetAppPackageName() const {
    return TrimmedSetting(kPackageNameSetting, kDefaultPackageName);
}

std::string LocalDeviceInfo::GetDeviceModel() const {
    if (std::string model = TrimmedSetting(kModelSetting, ""); !model.empty()) {
        return model;
    }
    utsname system{};
    if (::uname(&system) != 0) {
        return {};
    }
    return std::string(system.sysname) + " " + system.machine;
}

DeviceInfo::AppQuery LocalDeviceInfo::QueryAppInstalled(std::string_view packageName) const {
    if (packageName.empty()) {
        return {false, {}};
    }
    if (packageName == GetAppPackageName()) {
        return {true, {}};
    }
    const std::string list = settings.GetString(kInstalledAppsSetting, "");
    std::string_view rest = list;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        if (Trim(rest.substr(0, comma)) == packageName) {
            return {true, {}};
        }
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    }
    return {false, {}};
}

std::string LocalDeviceInfo::GetInstallerPackageName(std::string_view packageName) const {
    return QueryAppInstalled(packageName).installed ? TrimmedSetting(kInstallerSetting, "") : std::string{};
}

bool LocalDeviceInfo::OpenInStore(std::string_view address) {
    return UrlOpener::Current().Open(address);
}

bool LocalDeviceInfo::OpenInBrowser(std::string_view address) {
    return UrlOpener::Current().Open(address);
}

}  // namespace platform
