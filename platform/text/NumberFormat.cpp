#include "platform/text/NumberFormat.h"

#include "platform/text/DecimalNumber.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxPrecision = 99;

// The argument seen as a number; texts stay texts.
struct Number {
    bool          isInteger = false;
    bool          is32Bit = false;
    std::int64_t  integer = 0;
    bool          isFloat = false;  // single precision, for its shortest digits
    double        real = 0.0;
};

template <typename... Ts>
struct Overloaded : Ts... { using Ts::operator()...; };
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

std::optional<Number> AsNumber(const FormatArg& argument) {
    return std::visit(
        Overloaded{
            [](int value) -> std::optional<Number> { return Number{true, true, value, false, 0.0}; },
            [](std::int64_t value) -> std::optional<Number> { return Number{true, false, value, false, 0.0}; },
            [](float value) -> std::optional<Number> { return Number{false, false, 0, true, value}; },
            [](double value) -> std::optional<Number> { return Number{false, false, 0, false, value}; },
            [](const std::string&) -> std::optional<Number> { return std::nullopt; },
            [](const char*) -> std::optional<Number> { return std::nullopt; },
        },
        argument.Get());
}

std::string AsText(const FormatArg& argument) {
    if (const auto* text = std::get_if<std::string>(&argument.Get())) {
        return *text;
    }
    const char* text = std::get<const char*>(argument.Get());
    return text != nullptr ? std::string(text) : std::string();
}

DecimalNumber ToDecimal(const Number& number) {
    if (number.isInteger) {
        return DecimalNumber::FromInteger(number.integer);
    }
    return number.isFloat ? DecimalNumber::FromFloat(static_cast<float>(number.real))
                          : DecimalNumber::FromDouble(number.real);
}

std::string NonFiniteText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    return value < 0 ? "-Infinity" : "Infinity";
}

void AppendGrouped(std::string& out, const std::string& digits, bool grouping) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out.push_back(digits[i]);
        const std::size_t left = digits.size() - 1 - i;
        if (grouping && left > 0 && left % 3 == 0) {
            out.push_back(',');
        }
    }
}

// Shortest round-trip digits; scientific outside 1e-5 .. 1e15 as the game's runtime writes them.
std::string DefaultReal(const DecimalNumber& number) {
    std::string out = number.IsNegative() ? "-" : "";
    const int exponent = number.LeadingExponent();
    if (number.IsZero()) {
        return "0";
    }
    if (exponent >= 15 || exponent < -4) {
        const std::string& digits = number.SignificantDigits();
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out;
    }
    const std::string integer = number.IntegerDigits();
    out += integer.empty() ? "0" : integer;
    if (number.FractionLength() > 0) {
        out += '.';
        for (int i = 0; i < number.FractionLength(); ++i) {
            out += number.FractionDigit(i);
        }
    }
    return out;
}

std::string Fixed(DecimalNumber number, int decimals, bool grouping) {
    number.RoundToDecimals(decimals);
    std::string out = number.IsNegative() ? "-" : "";
    const std::string integer = number.IntegerDigits();
    AppendGrouped(out, integer.empty() ? "0" : integer, grouping);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) {
            out += number.FractionDigit(i);
        }
    }
    return out;
}

// A standard format is one letter and an optional precision.
bool IsStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) {
        return false;
    }
    for (const char c : format.substr(1)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

NumberFormat::Outcome Standard(const Number& number, std::string_view format) {
    const char letter = format[0];
    std::optional<int> precision;
    if (format.size() > 1) {
        if (format.size() > 3) {
            return {{}, "precision above 99"};
        }
        precision = std::stoi(std::string(format.substr(1)));
    }
    switch (letter) {
        case 'D':
        case 'd': {
            if (!number.isInteger) {
                return {{}, "D needs an integer"};
            }
            const DecimalNumber decimal = DecimalNumber::FromInteger(number.integer);
            std::string digits = decimal.IntegerDigits();
            const auto width = static_cast<std::size_t>(std::max(precision.value_or(1), 1));
            if (digits.size() < width) {
                digits.insert(0, width - digits.size(), '0');
            }
            return {(decimal.IsNegative() ? "-" : "") + digits, {}};
        }
        case 'X':
        case 'x': {
            if (!number.isInteger) {
                return {{}, "X needs an integer"};
            }
            // Negatives show their two's complement in the argument's own width.
            const std::uint64_t bits = number.is32Bit
                ? static_cast<std::uint32_t>(static_cast<std::int32_t>(number.integer))
                : static_cast<std::uint64_t>(number.integer);
            const int width = precision.value_or(1);
            return {letter == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width), {}};
        }
        case 'N':
        case 'n':
            return {Fixed(ToDecimal(number), precision.value_or(2), true), {}};
        case 'F':
        case 'f':
            return {Fixed(ToDecimal(number), precision.value_or(2), false), {}};
        default:
            return {{}, "unknown standard format"};
    }
}

// ---- custom patterns ----

struct Section {
    std::string_view pattern;
    int  integerPlaceholders = 0;
    int  minIntegerDigits = 0;
    int  minDecimals = 0;
    int  maxDecimals = 0;
    bool hasPoint = false;
    bool grouping = false;
    int  shift = 0;  // power of ten from "%" and scaling commas
};

// Calls onLiteral for literal text and onSymbol for pattern symbols, resolving quotes and escapes.
template <typename Literal, typename Symbol>
void Scan(std::string_view pattern, Literal onLiteral, Symbol onSymbol) {
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            if (i + 1 < pattern.size()) {
                onLiteral(pattern.substr(++i, 1));
            }
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            onLiteral(pattern.substr(i + 1, end - i - 1));
            i = end;
        } else if (c == '0' || c == '#' || c == '.' || c == ',' || c == '%') {
            onSymbol(c);
        } else {
            onLiteral(pattern.substr(i, 1));
        }
    }
}

std::vector<std::string_view> SplitSections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            i = close == std::string_view::npos ? pattern.size() : close;
        } else if (c == ';') {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(pattern.substr(start));
    return sections;
}

Section Analyse(std::string_view pattern) {
    Section section;
    section.pattern = pattern;
    int firstIntegerZero = -1;
    int pendingCommas = 0;
    int scalingCommas = 0;
    int fractionPlaceholders = 0;
    int lastFractionZero = -1;
    Scan(
        pattern, [](std::string_view) {},
        [&](char symbol) {
            switch (symbol) {
                case '0':
                case '#':
                    if (section.hasPoint) {
                        if (symbol == '0') {
                            lastFractionZero = fractionPlaceholders;
                        }
                        ++fractionPlaceholders;
                    } else {
                        if (symbol == '0' && firstIntegerZero < 0) {
                            firstIntegerZero = section.integerPlaceholders;
                        }
                        if (pendingCommas > 0 && section.integerPlaceholders > 0) {
                            section.grouping = true;
                        }
                        pendingCommas = 0;
                        ++section.integerPlaceholders;
                    }
                    break;
                case '.':
                    if (!section.hasPoint) {
                        section.hasPoint = true;
                        scalingCommas = section.integerPlaceholders > 0 ? pendingCommas : 0;
                        pendingCommas = 0;
                    }
                    break;
                case ',':
                    if (!section.hasPoint) {
                        ++pendingCommas;
                    }
                    break;
                case '%':
                    section.shift += 2;
                    break;
            }
        });
    if (!section.hasPoint && section.integerPlaceholders > 0) {
        scalingCommas = pendingCommas;
    }
    section.shift -= 3 * scalingCommas;
    section.minIntegerDigits = firstIntegerZero < 0 ? 0 : section.integerPlaceholders - firstIntegerZero;
    section.maxDecimals = fractionPlaceholders;
    section.minDecimals = lastFractionZero + 1;
    return section;
}

DecimalNumber Prepare(DecimalNumber number, const Section& section) {
    number.Shift(section.shift);
    number.RoundToDecimals(section.maxDecimals);
    return number;
}

std::string Render(const DecimalNumber& number, const Section& section, bool withSign) {
    std::string integer = number.IntegerDigits();
    if (static_cast<int>(integer.size()) < section.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(section.minIntegerDigits) - integer.size(), '0');
    }
    const int shownDecimals = std::clamp(number.FractionLength(), section.minDecimals, section.maxDecimals);
    const int extra = static_cast<int>(integer.size()) - section.integerPlaceholders;

    std::string out = withSign && number.IsNegative() ? "-" : "";
    auto emitDigit = [&](int index) {
        out.push_back(integer[static_cast<std::size_t>(index)]);
        const int left = static_cast<int>(integer.size()) - 1 - index;
        if (section.grouping && left > 0 && left % 3 == 0) {
            out.push_back(',');
        }
    };
    int integerSeen = 0;
    int fractionSeen = 0;
    bool afterPoint = false;
    Scan(
        section.pattern, [&](std::string_view literal) { out.append(literal); },
        [&](char symbol) {
            switch (symbol) {
                case '0':
                case '#':
                    if (afterPoint) {
                        if (fractionSeen < shownDecimals) {
                            out.push_back(number.FractionDigit(fractionSeen));
                        }
                        ++fractionSeen;
                    } else {
                        const int first = integerSeen == 0 ? 0 : extra + integerSeen;
                        for (int index = std::max(first, 0); index <= extra + integerSeen; ++index) {
                            emitDigit(index);
                        }
                        ++integerSeen;
                    }
                    break;
                case '.':
                    if (!afterPoint) {
                        afterPoint = true;
                        if (section.integerPlaceholders == 0) {
                            for (int index = 0; index < static_cast<int>(integer.size()); ++index) {
                                emitDigit(index);
                            }
                        }
                        if (shownDecimals > 0) {
                            out.push_back('.');
                        }
                    }
                    break;
                case '%':
                    out.push_back('%');
                    break;
                default:
                    break;
            }
        });
    return out;
}

std::string Custom(const Number& number, std::string_view pattern) {
    const std::vector<std::string_view> sections = SplitSections(pattern);
    const DecimalNumber value = ToDecimal(number);
    std::size_t chosen = 0;
    if (value.IsNegative() && sections.size() > 1 && !sections[1].empty()) {
        chosen = 1;
    } else if (value.IsZero() && sections.size() > 2 && !sections[2].empty()) {
        chosen = 2;
    }
    Section section = Analyse(sections[chosen]);
    DecimalNumber prepared = Prepare(value, section);
    if (prepared.IsZero() && !value.IsZero() && sections.size() > 2 && !sections[2].empty()) {
        chosen = 2;
        section = Analyse(sections[2]);
        prepared = Prepare(value, section);
    }
    // A negative section writes its own sign.
    return Render(prepared, section, chosen == 0);
}

}  // namespace

NumberFormat::Outcome NumberFormat::Apply(const FormatArg& argument, std::string_view format) {
    const std::optional<Number> number = AsNumber(argument);
    if (!number) {
        return {AsText(argument), {}};
    }
    if (!number->isInteger && !std::isfinite(number->real)) {
        return {NonFiniteText(number->real), {}};
    }
    if (format.empty()) {
        if (number->isInteger) {
            return {std::to_string(number->integer), {}};
        }
        return {DefaultReal(ToDecimal(*number)), {}};
    }
    if (IsStandard(format)) {
        return Standard(*number, format);
    }
    return {Custom(*number, format), {}};
}

}  // namespace platform
