/*
 * Resolves backslash sequences in one pass from left to right. Resolve copies ordinary bytes
 * unchanged and, at a backslash, tries the one-character escapes first, then hex, control, octal
 * and last the literal characters. Hex and octal values go through AppendUtf8 as code points,
 * while the other sequences add a single byte. The first malformed sequence ends the pass with
 * nullopt, so a caller never receives a half-resolved text.
 */
#include "foundation/table/EscapeResolver.h"

#include <cstdint>

namespace game {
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

bool IsWordCharacter(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code >= 0xD800 && code <= 0xDFFF) {
        code = 0xFFFD;  // a lone surrogate has no UTF-8 form
    }
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        // Three bytes are enough: the callers pass at most four hex digits, so code never exceeds
        // 0xFFFF. For example 0x20AC becomes E2 82 AC.
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// Reads exactly count hex digits at text[pos]; none when fewer are there.
std::optional<std::uint32_t> ReadHex(std::string_view text, std::size_t pos, std::size_t count) {
    if (pos + count > text.size()) {
        return std::nullopt;
    }
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int digit = HexDigit(text[pos + i]);
        if (digit < 0) {
            return std::nullopt;
        }
        code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return code;
}

std::optional<char> SimpleEscape(char c) {
    switch (c) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'f': return '\f';
    case 'v': return '\v';
    case 'a': return '\a';
    case 'b': return '\b';
    case 'e': return '\x1B';
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> EscapeResolver::Resolve(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 >= text.size()) {
            return std::nullopt;
        }
        const char kind = text[i + 1];
        // From here i stands behind the kind character, so a branch moves it on only past the
        // operand characters it reads itself.
        i += 2;
        if (const std::optional<char> simple = SimpleEscape(kind)) {
            out.push_back(*simple);
        } else if (kind == 'x' || kind == 'u') {
            const std::size_t digits = kind == 'x' ? 2 : 4;
            const std::optional<std::uint32_t> code = ReadHex(text, i, digits);
            if (!code) {
                return std::nullopt;
            }
            // The number is a code point, not a raw byte: \xE9 adds the two bytes C3 A9.
            AppendUtf8(out, *code);
            i += digits;
        } else if (kind == 'c') {
            if (i >= text.size() || !((text[i] >= 'a' && text[i] <= 'z') || (text[i] >= 'A' && text[i] <= 'Z'))) {
                return std::nullopt;
            }
            // Keeping the low five bits gives the same control code for both cases: 'A' (0x41) and
            // 'a' (0x61) both become 1.
            out.push_back(static_cast<char>(text[i] & 0x1F));
            ++i;
        } else if (kind >= '0' && kind <= '7') {
            std::uint32_t code = static_cast<std::uint32_t>(kind - '0');
            // Takes up to two further octal digits and stops at anything else: \101 runs through 1
            // and 8 to 65, which is 'A'.
            for (int more = 0; more < 2 && i < text.size() && text[i] >= '0' && text[i] <= '7'; ++more, ++i) {
                code = code * 8 + static_cast<std::uint32_t>(text[i] - '0');
            }
            AppendUtf8(out, code & 0xFF);  // three octal digits can exceed a byte; keep the low byte
        } else if (IsWordCharacter(kind)) {
            return std::nullopt;
        } else {
            // A doubled backslash ends up here and yields one backslash.
            out.push_back(kind);
        }
    }
    return out;
}

}  // namespace game
