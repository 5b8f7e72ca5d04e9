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

}  // namespace platform
