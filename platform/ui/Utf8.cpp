/*
 * Finds character boundaries from the lead byte and checks the continuation bytes that follow.
 * CountChars and Truncate both advance by CharLength, so they agree on what one character is,
 * while IsWide expects a single character already cut out.
 */
#include "platform/ui/Utf8.h"

#include <cstdint>

namespace platform {
namespace {

// Picks the bit layout from the size alone. The bytes ED 95 9C give 0xD000 + 0x540 + 0x1C =
// 0xD55C, which IsWide finds in its 0xAC00 to 0xD7A3 range.
std::uint32_t Decode(std::string_view character) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(character[i])); };
    switch (character.size()) {
    case 2: return ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    case 3: return ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    case 4: return ((byte(0) & 0x07u) << 18) | ((byte(1) & 0x3Fu) << 12) | ((byte(2) & 0x3Fu) << 6) | (byte(3) & 0x3Fu);
    default: return character.empty() ? 0u : byte(0);
    }
}

}  // namespace

std::size_t Utf8::CharLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[pos]);
    std::size_t length = 1;
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
    }
    // A character cut off by the end of the text counts as single bytes, so a step never goes past
    // the end.
    if (pos + length > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[pos + i]) & 0xC0u) != 0x80u) {
            return 1;
        }
    }
    return length;
}

int Utf8::CountChars(std::string_view text) {
    int count = 0;
    for (std::size_t pos = 0; pos < text.size(); pos += CharLength(text, pos)) {
        ++count;
    }
    return count;
}

std::string_view Utf8::Truncate(std::string_view text, int maxChars) {
    std::size_t pos = 0;
    // A zero or negative limit skips the loop and gives an empty view. The result points into the
    // caller's text, which must outlive it.
    for (int count = 0; count < maxChars && pos < text.size(); ++count) {
        pos += CharLength(text, pos);
    }
    return text.substr(0, pos);
}

bool Utf8::IsWide(std::string_view character) {
    const std::uint32_t code = Decode(character);
    return (code >= 0x1100u && code <= 0x115Fu) || (code >= 0x2E80u && code <= 0xA4CFu) ||
           (code >= 0xAC00u && code <= 0xD7A3u) || (code >= 0xF900u && code <= 0xFAFFu) ||
           (code >= 0xFF00u && code <= 0xFF60u) || (code >= 0xFFE0u && code <= 0xFFE6u);
}

}  // namespace platform
