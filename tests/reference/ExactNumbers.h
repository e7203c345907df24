#pragma once

// The number rules of the calculators worked out in exact rational arithmetic: what a number text
// denotes, how a value rounds into a binary format or a 16-bit integer, and how a floating value
// is written. An independent reference for the program's own conversions: nothing here uses them.

#include <cstddef>
#include <gmpxx.h>
#include <optional>
#include <string>
#include <string_view>

namespace grimhollow::reference {

// The text with blanks and group separators removed when it is a number; else none.
std::optional<std::string> CleanNumber(std::string_view text);
// The significant digits of a clean number's mantissa, leading and trailing zeros dropped.
std::size_t SignificantDigits(std::string_view clean);

// A number text's value. `negative` keeps the sign of a zero, which the exact value loses.
struct ExactNumber {
    mpq_class value;
    bool negative = false;
};

// The value of a number text: blanks around it, an optional sign, digits with "," between them,
// an optional point and fraction digits, an optional exponent. None for any other text.
// Magnitudes past 10^400 stand as 10^400 and nonzero ones under 10^-400 as 10^-400: both round
// the same as the true value in every format here, and a huge exponent stays cheap.
std::optional<ExactNumber> ReadExact(std::string_view text);

// An IEEE 754 binary format: significant bits and the exponent range of its normal values.
struct BinaryFormat {
    int precision;
    int minExponent;
    int maxExponent;
};
inline constexpr BinaryFormat kBinary32{24, -126, 127};
inline constexpr BinaryFormat kBinary64{53, -1022, 1023};

// To nearest, ties to even, subnormal values included; none when the rounded magnitude passes
// the format's largest finite value (an overflow).
std::optional<mpq_class> RoundToFormat(const mpq_class& value, BinaryFormat format);
// To `precision` significant bits, ties to even, with no bound on the exponent.
mpq_class RoundToPrecision(const mpq_class& value, int precision);
// To the nearest whole number, ties to even; none outside -32768 to 32767.
std::optional<long> RoundToInteger16(const mpq_class& value);
// Drops the fraction, towards zero.
mpq_class Truncate(const mpq_class& value);

// The text of a floating value rounded to `digits` significant digits (ties to even): plain
// notation for decimal exponents -4 to digits - 1, else d.dddE±xx.
std::string WriteFloating(const mpq_class& value, int digits);

} // namespace grimhollow::reference
