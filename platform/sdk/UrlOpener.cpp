#include "platform/sdk/UrlOpener.h"

#include "platform/base/ServiceSlot.h"
#include "platform/sdk/LocalUrlOpener.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform {

using UrlOpenerSlot = ServiceSlot<UrlOpener, LocalUrlOpener>;

UrlOpener& UrlOpener::Current() {
    return UrlOpenerSlot::Current();
}

void UrlOpener::Install(std::unique_ptr<UrlOpener> opener) {
    UrlOpenerSlot::Install(std::move(opener));
}

std::string UrlOpener::FileAddress(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(file, error).lexically_normal();
    std::string extension = path.extension().string();
    // Lower-cased for the comparison only, so "HELP.HTML" is accepted and keeps its spelling in
    // the address.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The error from absolute is tested first, before is_regular_file reuses the same variable.
    if (error || (extension != ".html" && extension != ".htm") || !std::filesystem::is_regular_file(path, error)) {
        return {};
    }
    std::string address = "file://";
    for (const unsigned char c : path.string()) {
        if (std::isalnum(c) != 0 || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            address += static_cast<char>(c);
        } else {
            // Escapes work on bytes, not characters: a space becomes "%20" and a two-byte UTF-8
            // letter becomes two escapes.
            address += fmt::format("%{:02X}", c);
        }
    }
    return address;
}

}  // namespace platform
