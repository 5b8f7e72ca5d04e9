/*
 * Decides by allow-list whether an address may be opened, and rewrites store addresses as web
 * pages. IsWebAddress cuts an address into scheme, host, port and tail and checks the parts
 * separately; IsStoreAddress matches one of three prefixes and checks what follows it. ForDesktop
 * runs these tests before it builds anything, so it joins only text that has already passed. No
 * state is kept between calls.
 */
#include "platform/sdk/OpenableAddress.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kStoreDetails = "market://details?id=";
constexpr std::string_view kStoreDeveloper = "market://dev?id=";
constexpr std::string_view kStoreSearch = "market://search?q=";
constexpr std::size_t kMaxHostLength = 253;
constexpr std::size_t kMaxLabelLength = 63;
constexpr std::size_t kMaxDeveloperDigits = 30;

bool IsAsciiAlnum(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
    return IsAsciiDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The size test must come first, since std::equal reads as many characters of the text as the
    // prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts keep a negative char from reaching std::tolower, where it would be
               // undefined behaviour.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Every character one of the set and every '%' the start of an escape of two hexadecimal digits.
bool IsMadeOf(std::string_view text, std::string_view punctuation) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%') {
            // For "%4" the size is 2 and i + 2 is 2, so the escape is refused before text[2] is
            // read; "%41" passes.
            if (i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) {
                return false;
            }
            // Skips the two digits just checked; the loop's own step then moves past the last of
            // them.
            i += 2;
        } else if (!IsAsciiAlnum(c) && punctuation.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool IsHostLabel(std::string_view label) {
    return !label.empty() && label.size() <= kMaxLabelLength && label.front() != '-' && label.back() != '-' &&
           std::all_of(label.begin(), label.end(), [](char c) { return IsAsciiAlnum(c) || c == '-'; });
}

// Checks one dot-separated label per round and then cuts it off. "a.example" passes in two rounds;
// "a..example" and "example." fail because they leave an empty label. A single label such as
// "localhost" is enough.
bool IsHost(std::string_view host) {
    if (host.empty() || host.size() > kMaxHostLength) {
        return false;
    }
    while (true) {
        const std::size_t dot = host.find('.');
        if (!IsHostLabel(host.substr(0, dot))) {
            return false;
        }
        if (dot == std::string_view::npos) {
            return true;
        }
        host.remove_prefix(dot + 1);
    }
}

bool IsPort(std::string_view text) {
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // from_chars accepts a leading minus and stops at the first non-digit, hence the digit and end
    // checks. "8080" passes; "80a", "0" and "65536" fail. Leading zeros are allowed within the
    // five characters.
    return !text.empty() && text.size() <= 5 && error == std::errc{} && end == text.data() + text.size() &&
           std::all_of(text.begin(), text.end(), IsAsciiDigit) && port >= 1 && port <= 65535;
}

// A Java package name: dot-separated words of letters, digits and '_', each starting with a letter.
bool IsPackageName(std::string_view name) {
    int words = 0;
    while (true) {
        const std::size_t dot = name.find('.');
        const std::string_view word = name.substr(0, dot);
        // std::isalpha depends on the locale, but the all_of test covers the first character too,
        // so only ASCII letters can begin a word.
        if (word.empty() || !std::isalpha(static_cast<unsigned char>(word.front())) ||
            !std::all_of(word.begin(), word.end(), [](char c) { return IsAsciiAlnum(c) || c == '_'; })) {
            return false;
        }
        ++words;
        if (dot == std::string_view::npos) {
            // At least one dot is required: "com.game" has two words and passes, "game" has one
            // and fails.
            return words >= 2;
        }
        name.remove_prefix(dot + 1);
    }
}

// The number is never converted to an integer, so thirty digits cannot overflow anything.
bool IsDeveloperNumber(std::string_view text) {
    return !text.empty() && text.size() <= kMaxDeveloperDigits && std::all_of(text.begin(), text.end(), IsAsciiDigit);
}

// The set leaves out '&', '=' and '#', so the words cannot add a parameter or a fragment to the
// page address ForDesktop builds around them.
bool IsSearchWords(std::string_view text) {
    return !text.empty() && IsMadeOf(text, "+._:-");
}

// Returns the length of the prefix to cut off, with 0 meaning that the address is not a web
// address.
std::size_t WebSchemeLength(std::string_view address) {
    if (StartsWithIgnoringCase(address, "https://")) {
        return 8;
    }
    if (StartsWithIgnoringCase(address, "http://")) {
        return 7;
    }
    return 0;
}

}  // namespace

bool OpenableAddress::IsWebAddress(std::string_view address) {
    const std::size_t schemeLength = WebSchemeLength(address);
    if (schemeLength == 0 || address.size() > kMaxLength) {
        return false;
    }
    const std::string_view rest = address.substr(schemeLength);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::string_view tail = rest.substr(authority.size());
    const std::size_t colon = authority.find(':');
    const std::string_view host = authority.substr(0, colon);
    const bool portOk = colon == std::string_view::npos || IsPort(authority.substr(colon + 1));
    // No '$', quotes, brackets of a shell, '\' or spaces, even escaped elsewhere.
    return IsHost(host) && portOk && IsMadeOf(tail, "-._~!&*+,;=:@/?#");
}

bool OpenableAddress::IsStoreAddress(std::string_view address) {
    if (address.size() > kMaxLength) {
        return false;
    }
    // Store prefixes must match in exact lower case, unlike web schemes; ForDesktop compares them
    // the same way, so both pick the same branch.
    if (address.starts_with(kStoreDetails)) {
        return IsPackageName(address.substr(kStoreDetails.size()));
    }
    if (address.starts_with(kStoreDeveloper)) {
        return IsDeveloperNumber(address.substr(kStoreDeveloper.size()));
    }
    if (address.starts_with(kStoreSearch)) {
        return IsSearchWords(address.substr(kStoreSearch.size()));
    }
    return false;
}

bool OpenableAddress::IsAllowed(std::string_view address) {
    return IsWebAddress(address) || IsStoreAddress(address);
}

std::string OpenableAddress::ForDesktop(std::string_view address) {
    if (IsWebAddress(address)) {
        return std::string(address);
    }
    if (!IsStoreAddress(address)) {
        return {};
    }
    const std::string pages(kStoreWebPages);
    if (address.starts_with(kStoreDetails)) {
        return pages + "apps/details?id=" + std::string(address.substr(kStoreDetails.size()));
    }
    if (address.starts_with(kStoreDeveloper)) {
        return pages + "apps/dev?id=" + std::string(address.substr(kStoreDeveloper.size()));
    }
    return pages + "search?q=" + std::string(address.substr(kStoreSearch.size())) + "&c=apps";
}

}  // namespace platform
