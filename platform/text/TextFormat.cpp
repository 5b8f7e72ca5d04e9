/*
 * Expands composite format texts in one pass from left to right. Plain characters are copied and
 * doubled braces collapse to one. Each item is parsed into an index, an alignment and a format
 * suffix, after which NumberFormat writes the argument and the result is padded into the output.
 * The first error drops the partial output, logs the reason and returns the whole format text, so
 * callers get a complete result or the original.
 */
#include "platform/text/TextFormat.h"

#include "platform/base/Log.h"
#include "platform/text/NumberFormat.h"

#include <cctype>
#include <cstdlib>

namespace platform {
namespace {

// Inclusive: "{0,1000}" is accepted and "{0,1001}" is refused, which bounds the padding a text can
// ask for.
constexpr int kMaxAlignment = 1000;

// What ParseItem found in one placeholder. The defaults mean no padding and no suffix.
struct Item {
    std::size_t      index = 0;
    // Positive pads on the left, negative on the right, 0 not at all.
    int              alignment = 0;
    // A view into the format text, so it must not outlive that text.
    std::string_view format;
    std::size_t      end = 0;  // one past the closing brace
};

bool IsDigit(char c) {
    // The cast matters because isdigit is undefined for negative values, which the bytes of
    // non-ASCII text can be where char is signed.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads digits at position; false when there are none or the number is too long to mean anything.
bool ReadNumber(std::string_view text, std::size_t& position, std::size_t& value) {
    const std::size_t start = position;
    value = 0;
    while (position < text.size() && IsDigit(text[position])) {
        // A seventh digit fails the read, so the value never exceeds 999999 and cannot overflow.
        // On failure it holds a partial number that callers must not use.
        if (position - start >= 6) {
            return false;
        }
        value = value * 10 + static_cast<std::size_t>(text[position] - '0');
        ++position;
    }
    return position > start;
}

void SkipSpaces(std::string_view text, std::size_t& position) {
    while (position < text.size() && text[position] == ' ') {
        ++position;
    }
}

// Parses the item that opens at text[open] == '{'; returns an error text or empty.
std::string_view ParseItem(std::string_view text, std::size_t open, Item& item) {
    // Example: "{1,-5:D2}" opened at 0 gives index 1, alignment -5, format "D2" and end 9.
    std::size_t position = open + 1;
    if (!ReadNumber(text, position, item.index)) {
        return "expected an argument index";
    }
    SkipSpaces(text, position);
    if (position < text.size() && text[position] == ',') {
        ++position;
        SkipSpaces(text, position);
        const bool left = position < text.size() && text[position] == '-';
        if (left) {
            ++position;
        }
        std::size_t width = 0;
        // The read comes first, so the limit is checked only on a complete number.
        if (!ReadNumber(text, position, width) || width > kMaxAlignment) {
            return "bad alignment";
        }
        item.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
        SkipSpaces(text, position);
    }
    if (position < text.size() && text[position] == ':') {
        // The suffix runs to the first closing brace, even inside quotes, and its spaces are kept.
        const std::size_t start = ++position;
        while (position < text.size() && text[position] != '}') {
            if (text[position] == '{') {
                return "brace inside a format suffix";
            }
            ++position;
        }
        item.format = text.substr(start, position - start);
    }
    // Also reached by an unexpected character, as in "{0x}".
    if (position >= text.size() || text[position] != '}') {
        return "unclosed placeholder";
    }
    item.end = position + 1;
    return {};
}

void Align(std::string& out, const std::string& value, int alignment) {
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    // The comparison keeps the unsigned subtraction from wrapping. A value longer than the width
    // is written whole, never cut.
    const std::size_t padding = value.size() < width ? width - value.size() : 0;
    if (alignment > 0) {
        out.append(padding, ' ');
    }
    out += value;
    if (alignment < 0) {
        out.append(padding, ' ');
    }
}

std::string Refuse(std::string_view format, std::string_view reason) {
    Log::Errorf("Bad text format \"{}\": {}", format, reason);
    return std::string(format);
}

}  // namespace

std::string TextFormat::FormatList(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16);
    std::size_t position = 0;
    while (position < format.size()) {
        const char c = format[position];
        // Sees only braces outside items, since an item's own closing brace is skipped through
        // item.end. "{{{0}}}" with 5 becomes "{", "5" and "}".
        if (c == '}') {
            if (position + 1 < format.size() && format[position + 1] == '}') {
                out += '}';
                position += 2;
                continue;
            }
            return Refuse(format, "lone closing brace");
        }
        if (c != '{') {
            out += c;
            ++position;
            continue;
        }
        // Must come before ParseItem, or "{{0}}" would be read as an item.
        if (position + 1 < format.size() && format[position + 1] == '{') {
            out += '{';
            position += 2;
            continue;
        }
        Item item;
        if (const std::string_view error = ParseItem(format, position, item); !error.empty()) {
            return Refuse(format, error);
        }
        // Span indexing does no bounds check of its own.
        if (item.index >= args.size()) {
            return Refuse(format, "argument index out of range");
        }
        const NumberFormat::Outcome outcome = NumberFormat::Apply(args[item.index], item.format);
        if (!outcome.error.empty()) {
            return Refuse(format, outcome.error);
        }
        Align(out, outcome.text, item.alignment);
        // Scanning resumes after the item, so braces inside an argument's text are not expanded.
        position = item.end;
    }
    return out;
}

// The pattern is a bare suffix: no braces, index or alignment are parsed here.
std::string TextFormat::FormatNumber(const FormatArg& value, std::string_view pattern) {
    const NumberFormat::Outcome outcome = NumberFormat::Apply(value, pattern);
    if (!outcome.error.empty()) {
        return Refuse(pattern, outcome.error);
    }
    return outcome.text;
}

}  // namespace platform
