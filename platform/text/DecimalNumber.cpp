#include "platform/text/DecimalNumber.h"

#include <charconv>
#include <cstdlib>

namespace platform {

DecimalNumber DecimalNumber::FromInteger(std::int64_t value) {
    DecimalNumber number;
    number.negative = value < 0;
    const std::uint64_t magnitude = number.negative ? 0 - static_cast<std::uint64_t>(value)
                                                    : static_cast<std::uint64_t>(value);
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.pointPosition = static_cast<int>(number.digits.size());
        number.TrimTrailingZeros();
    }
    return number;
}

DecimalNumber DecimalNumber::FromFloat(float value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return FromScientific(text, static_cast<std::size_t>(result.ptr - text));
}

DecimalNumber DecimalNumber::FromDouble(double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
    return FromScientific(text, static_cast<std::size_t>(result.ptr - text));
}

// Reads the "-d.ddde+xx" form that to_chars writes.
DecimalNumber DecimalNumber::FromScientific(const char* text, std::size_t length) {
    DecimalNumber number;
    std::size_t i = 0;
    if (i < length && text[i] == '-') {
        number.negative = true;
        ++i;
    }
    for (; i < length && text[i] != 'e'; ++i) {
        if (text[i] != '.') {
            number.digits.push_back(text[i]);
        }
    }
    int exponent = 0;
    if (i < length) {
        const char* first = text + i + 1;
        if (*first == '+') {
            ++first;
        }
        std::from_chars(first, text + length, exponent);
    }
    number.pointPosition = exponent + 1;
    number.TrimTrailingZeros();
    if (number.digits.empty()) {
        number.negative = false;  // -0 shows as 0
    }
    return number;
}

void DecimalNumber::TrimTrailingZeros() {
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    if (digits.empty()) {
        pointPosition = 0;
    }
}

void DecimalNumber::RoundToDecimals(int decimals) {
    const long keep = static_cast<long>(pointPosition) + decimals;
    if (keep >= static_cast<long>(digits.size())) {
        return;
    }
    if (keep < 0) {
        digits.clear();
        TrimTrailingZeros();
        negative = false;
        return;
    }
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++pointPosition;
        } else {
            ++digits[i - 1];
        }
    }
    TrimTrailingZeros();
    if (digits.empty()) {
        negative = false;
    }
}

std::string DecimalNumber::IntegerDigits() const {
    if (pointPosition <= 0) {
        return {};
    }
    const auto count = static_cast<std::size_t>(pointPosition);
    std::string text = digits.substr(0, count);
    text.resize(count, '0');
    return text;
}

char DecimalNumber::FractionDigit(int index) const {
    const long position = static_cast<long>(pointPosition) + index;
    if (position < 0 || position >= static_cast<long>(digits.size())) {
        return '0';
    }
    return digits[static_cast<std::size_t>(position)];
}

int DecimalNumber::FractionLength() const {
    const long length = static_cast<long>(digits.size()) - pointPosition;
    return length > 0 ? static_cast<int>(length) : 0;
}

}  // namespace platform
