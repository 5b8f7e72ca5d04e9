#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Code-point steps over UTF-8 text, for character limits and text layout. A broken byte counts
// as one character of its own, so bad text never stalls a loop.
class Utf8 {
public:
    // Bytes of the character that starts at pos (1 to 4).
    static std::size_t  CharLength(std::string_view text, std::size_t pos);
    static int          CountChars(std::string_view text);
    // The first maxChars characters.
    static std::string_view Truncate(std::string_view text, int maxChars);
    // Whether the character is one of the wide scripts (Hangul, CJK, full-width forms).
    static bool         IsWide(std::string_view character);
};

}  // namespace platform
