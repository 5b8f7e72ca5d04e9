#include "platform/crypto/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>

namespace platform {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder trims white space and does not report the padding, so the text is checked
// here first; the result is the count of "=" at the end.
std::optional<std::size_t> Validate(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsAlphabet(text[i])) {
            return std::nullopt;
        }
    }
    return padding;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::size_t done = 0;
    // EVP_EncodeBlock takes an int length; large inputs go in slices of whole 3-byte groups.
    constexpr std::size_t kSlice = (std::numeric_limits<int>::max() / 4) / 3 * 3;
    text.reserve((bytes.size() + 2) / 3 * 4 + 1);
    while (done < bytes.size()) {
        const std::size_t length = std::min(kSlice, bytes.size() - done);
        const std::size_t start = text.size();
        text.resize(start + (length + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + start),
                                            bytes.data() + done, static_cast<int>(length));
        text.resize(start + static_cast<std::size_t>(written));
        done += length;
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    const std::optional<std::size_t> padding = Validate(text);
    if (!padding) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    std::size_t done = 0;
    constexpr std::size_t kSlice = std::numeric_limits<int>::max() / 4 * 4;
    while (done < text.size()) {
        const std::size_t length = std::min(kSlice, text.size() - done);
        const std::size_t start = bytes.size();
        bytes.resize(start + length / 4 * 3);
        const int decoded = EVP_DecodeBlock(bytes.data() + start,
                                            reinterpret_cast<const unsigned char*>(text.data() + done),
                                            static_cast<int>(length));
        if (decoded < 0) {
            return std::nullopt;
        }
        done += length;
    }
    // EVP_DecodeBlock counts the padding as decoded zero bytes.
    bytes.resize(bytes.size() - *padding);
    return bytes;
}

}  // namespace platform
