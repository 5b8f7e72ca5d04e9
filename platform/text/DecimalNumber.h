#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A finite number as decimal digits, so that rounding and scaling by powers of ten are exact on
// the text a reader expects. Floats start from their shortest round-trip digits: 2.675f shows
// as 2.68 at two decimals, as a player would expect, not as 2.67 from its binary value.
class DecimalNumber {
public:
    static DecimalNumber FromInteger(std::int64_t value);
    static DecimalNumber FromFloat(float value);    // finite values only
    static DecimalNumber FromDouble(double value);  // finite values only

    // Rounds to the given count of decimals, an exact half away from zero.
    void                RoundToDecimals(int decimals);
    // Multiplies by 10^power.
    void                Shift(int power) { if (!digits.empty()) { pointPosition += power; } }

    bool                IsZero() const { return digits.empty(); }
    bool                IsNegative() const { return negative; }
    // The digits before the point without leading zeros; empty when the value is below 1.
    std::string         IntegerDigits() const;
    // The index-th digit after the point (0 is the tenths).
    char                FractionDigit(int index) const;
    // How many digits after the point are not trailing zeros.
    int                 FractionLength() const;
    // The exponent of the leading digit in scientific notation (0 for zero).
    int                 LeadingExponent() const { return digits.empty() ? 0 : pointPosition - 1; }
    const std::string&  SignificantDigits() const { return digits; }

private:
    static DecimalNumber FromScientific(const char* text, std::size_t length);
    void                TrimTrailingZeros();

    bool                negative = false;
    std::string         digits;             // significant digits, no leading or trailing zeros
    int                 pointPosition = 0;  // value = 0.digits x 10^pointPosition
};

}  // namespace platform
