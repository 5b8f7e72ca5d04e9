/*
 * Recognises colour tags and turns marked-up text into plain text or coloured runs. TagAt is the
 * one place that decides what a tag is, and both Strip and Parse step through the text with it, so
 * they agree on which characters are printed. ColorLines uses Parse's runs to colour text that has
 * already been stripped and wrapped.
 */
#include "platform/ui/TextMarkup.h"

namespace platform {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Each pair of digits fills one channel, so "ff8000" gives 1, about 0.5 and 0. On failure some
// channels may already be written, which is why TagAt passes a local array.
bool ParseHex(std::string_view digits, float* channels) {
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]);
        const int low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return true;
}

}  // namespace

// Returns 0 when there is no tag, leaving color as it was. On input, color supplies the alpha that
// a six-digit tag keeps.
std::size_t TextMarkup::TagAt(std::string_view text, std::size_t pos, Color& color, bool& isPop) {
    isPop = false;
    if (pos >= text.size() || text[pos] != '[') {
        return 0;
    }
    if (text.substr(pos, 3) == "[-]") {
        isPop = true;
        return 3;
    }
    for (const std::size_t digits : {std::size_t{6}, std::size_t{8}}) {
        // The closing bracket must follow exactly 6 or 8 digits; the length test comes first to
        // keep the index in range.
        if (pos + digits + 2 > text.size() || text[pos + digits + 1] != ']') {
            continue;
        }
        float channels[4] = {0.0f, 0.0f, 0.0f, color.a};
        if (ParseHex(text.substr(pos + 1, digits), channels)) {
            color = Color(channels[0], channels[1], channels[2], channels[3]);
            return digits + 2;
        }
    }
    return 0;
}

std::string TextMarkup::Strip(std::string_view text) {
    std::string printed;
    printed.reserve(text.size());
    Color scratch;
    bool isPop = false;
    for (std::size_t pos = 0; pos < text.size();) {
        if (const std::size_t tag = TagAt(text, pos, scratch, isPop)) {
            pos += tag;
            continue;
        }
        printed.push_back(text[pos++]);
    }
    return printed;
}

std::vector<TextMarkup::Run> TextMarkup::Parse(std::string_view text, const Color& baseColor) {
    std::vector<Run> runs;
    // The base colour stays at the bottom, so an extra "[-]" changes nothing. "a[ff0000]b[-]c"
    // gives "a" in the base colour, "b" in red and "c" in the base colour.
    std::vector<Color> stack{baseColor};
    std::string current;
    const auto flush = [&] {
        if (!current.empty()) {
            runs.push_back(Run{std::move(current), stack.back()});
            current.clear();
        }
    };
    for (std::size_t pos = 0; pos < text.size();) {
        Color color = stack.back();
        bool isPop = false;
        if (const std::size_t tag = TagAt(text, pos, color, isPop)) {
            // The text gathered so far belongs to the old colour, so it is flushed before the
            // stack changes.
            flush();
            if (isPop) {
                if (stack.size() > 1) {
                    stack.pop_back();
                }
            } else {
                stack.push_back(color);
            }
            pos += tag;
            continue;
        }
        current.push_back(text[pos++]);
    }
    flush();
    return runs;
}

std::vector<std::vector<TextMarkup::Run>> TextMarkup::ColorLines(std::string_view text, std::string_view printed,
                                                                  const Color& baseColor) {
    // The plain characters with their colours, then each printed one takes the colour of the
    // plain character it came from. Wrapping drops the space at a break or breaks before a
    // character; cutting drops the tail; both keep the order.
    const std::vector<Run> runs = Parse(text, baseColor);
    // One line exists from the start, so empty printed text gives one empty line.
    std::vector<std::vector<Run>> lines(1);
    std::size_t run = 0;
    std::size_t at = 0;
    const auto plainChar = [&]() -> const char* {
        // Moving past finished runs here also leaves run on the character returned, so its colour
        // can be read from runs[run].
        while (run < runs.size() && at >= runs[run].text.size()) {
            ++run;
            at = 0;
        }
        return run < runs.size() ? &runs[run].text[at] : nullptr;
    };
    for (const char c : printed) {
        if (c == '\n') {
            // A printed break uses up the newline or space it replaced: "ab cd" wrapped to
            // "ab\ncd" skips the space. A break inside a word uses up nothing.
            if (const char* next = plainChar(); next != nullptr && (*next == '\n' || *next == ' ')) {
                ++at;
            }
            lines.emplace_back();
            continue;
        }
        const char* next = plainChar();
        // Skips plain characters that were not printed. If no match is left, this character and
        // the later ones take the base colour.
        while (next != nullptr && *next != c) {
            ++at;
            next = plainChar();
        }
        const Color color = next != nullptr ? runs[run].color : baseColor;
        if (next != nullptr) {
            // Used up, so a repeated letter matches its next occurrence.
            ++at;
        }
        std::vector<Run>& line = lines.back();
        if (line.empty() || !(line.back().color == color)) {
            line.push_back(Run{std::string(), color});
        }
        line.back().text.push_back(c);
    }
    return lines;
}

}  // namespace platform
