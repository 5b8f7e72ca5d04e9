#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The addresses the game may hand outside itself. Web pages: "http://" or "https://", a host
// name or IPv4 address with an optional port, then a path, query and fragment of URL characters
// with well-formed %-escapes. Store pages: "market://details?id=" and an app's package name,
// "market://dev?id=" and a developer's number, "market://search?q=" and search words. Anything
// else is refused: other schemes (file, javascript, intent), user names before the host,
// spaces, quotes, "$", brackets of a shell, control and non-ASCII characters, and overlong text;
// so an address from a downloaded catalogue cannot smuggle an option, a local file or a command
// to the program that opens it.
class OpenableAddress {
public:
    static constexpr std::size_t      kMaxLength = 2048;
    static constexpr std::string_view kStoreWebPages = "https://play.google.com/store/";

    static bool         IsAllowed(std::string_view address);
    static bool         IsWebAddress(std::string_view address);
    static bool         IsStoreAddress(std::string_view address);
    // The page a desktop browser opens for it: a store address becomes the store's web page, a
    // web address stays as it is; empty for an address that is not allowed.
    static std::string  ForDesktop(std::string_view address);
};

}  // namespace platform
