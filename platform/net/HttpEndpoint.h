#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Settings;

// Web addresses are configuration: each is a setting whose value is an http or https address.
class HttpEndpoint {
public:
    // The setting's value, else the fallback; none (logged) when that is not an http or https
    // address with a host.
    static std::optional<std::string> FromSettings(const Settings& settings, std::string_view key,
                                                   std::string_view fallback = {});
    // "http://" or "https://" (any letter case) followed by a host.
    static bool         IsWebAddress(std::string_view address);
    // Starts with "https://" in any letter case.
    static bool         IsSecure(std::string_view address);
    // The base address and a path joined with exactly one "/" between them.
    static std::string  Join(std::string_view base, std::string_view path);
};

}  // namespace platform
