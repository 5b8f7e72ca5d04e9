/*
 * Checks and joins web addresses by comparing text, without parsing the whole URL. FromSettings
 * passes a setting's value through IsWebAddress, so a caller gets an address with a scheme and a
 * host, or none.
 */
#include "platform/net/HttpEndpoint.h"

#include "platform/base/Log.h"
#include "platform/storage/Settings.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool HasPrefixIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

}  // namespace

std::optional<std::string> HttpEndpoint::FromSettings(const Settings& settings, std::string_view key,
                                                      std::string_view fallback) {
    std::string address = settings.GetString(key, fallback);
    if (IsWebAddress(address)) {
        return address;
    }
    if (address.empty()) {
        Log::Warningf("HttpEndpoint: {} is not set", key);
    } else {
        Log::Warningf("HttpEndpoint: {} = \"{}\" is not an http or https address", key, address);
    }
    return std::nullopt;
}

bool HttpEndpoint::IsWebAddress(std::string_view address) {
    for (const std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (HasPrefixIgnoringCase(address, scheme)) {
            const std::string_view rest = address.substr(scheme.size());
            const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
            return !host.empty() && host.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

bool HttpEndpoint::IsSecure(std::string_view address) {
    return HasPrefixIgnoringCase(address, "https://");
}

std::string HttpEndpoint::Join(std::string_view base, std::string_view path) {
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::string joined(base);
    joined += '/';
    joined += path;
    return joined;
}

}  // namespace platform
