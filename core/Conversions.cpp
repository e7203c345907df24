#include "core/Conversions.h"

#include "core/CheckedArithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <system_error>

namespace grimhollow {

namespace {

static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Double>::is_iec559);

using Cause = CalculationError::Cause;

// A halfway point between two neighbouring Doubles has at most 767 significant digits, so the
// first kKeptDigits digits plus one nonzero stand-in for any nonzero digits beyond them lie
// on the same side of every halfway point (and of every half of an integer) as the whole text.
// Keeping no more bounds the clean text, so reading never allocates, however long the text.
constexpr std::size_t kKeptDigits = 800;

// A written exponent saturates here, far beyond any Double, so that adding the digits' own
// positions to it stays exact for every text that fits in memory.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

// A number text, checked and with its commas taken out: 0.digits x 10^exponent, with a nonzero
// first digit; no digits means zero.
struct CleanDecimal {
    bool negative = false;
    std::int64_t exponent = 0;
    std::size_t digitCount = 0;
    // The kept digits, a stand-in, and room for "e" and any 64-bit exponent after them.
    std::array<char, kKeptDigits + 1 + 21> digits;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The grouping "," stands between two digits of the whole part.
bool IsGroupSeparator(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && at > 0 && text[at] == ',' && IsDigit(text[at - 1]) &&
           IsDigit(text[at + 1]);
}

// The one reader of the grammar: blanks, sign, whole digits and their commas, point and
// fraction digits, exponent, blanks. Only the space counts as blank.
bool ReadDecimal(std::string_view text, CleanDecimal& decimal) {
    std::size_t at = 0;
    const auto next = [&](char c) { return at < text.size() && text[at] == c; };
    const auto nextIsDigit = [&] { return at < text.size() && IsDigit(text[at]); };
    while (next(' ')) {
        ++at;
    }
    decimal.negative = next('-');
    if (decimal.negative || next('+')) {
        ++at;
    }

    // Counted in a local, as every store of a digit could otherwise change it.
    std::size_t kept = 0;
    const auto keep = [&](char digit) {
        if (kept < kKeptDigits) {
            decimal.digits[kept++] = digit;
        } else if (digit != '0') {
            // One nonzero stand-in for all the nonzero digits past the kept ones.
            decimal.digits[kKeptDigits] = '1';
            kept = kKeptDigits + 1;
        }
    };
    // Leading zeros, grouped or not, only move the point.
    const std::size_t wholeStart = at;
    while (next('0')) {
        ++at;
        if (IsGroupSeparator(text, at)) {
            ++at;
        }
    }
    // The digits in groups, a comma between two of them leading to the next group.
    std::int64_t exponent = 0;
    for (;;) {
        for (; nextIsDigit(); ++at) {
            keep(text[at]);
            ++exponent;
        }
        if (!IsGroupSeparator(text, at)) {
            break;
        }
        ++at;
    }
    bool anyDigit = at > wholeStart;
    if (next('.')) {
        const std::size_t fractionStart = ++at;
        if (kept == 0) {
            while (next('0')) {
                ++at;
            }
            exponent -= static_cast<std::int64_t>(at - fractionStart);
        }
        for (; nextIsDigit(); ++at) {
            keep(text[at]);
        }
        anyDigit = anyDigit || at > fractionStart;
    }
    if (!anyDigit) {
        return false;
    }

    if (next('E') || next('e')) {
        ++at;
        const bool negativeExponent = next('-');
        if (negativeExponent || next('+')) {
            ++at;
        }
        if (!nextIsDigit()) {
            return false;
        }
        std::int64_t written = 0;
        for (; nextIsDigit(); ++at) {
            written = std::min(written * 10 + (text[at] - '0'), kExponentLimit);
        }
        exponent += negativeExponent ? -written : written;
    }
    while (next(' ')) {
        ++at;
    }
    if (at != text.size()) {
        return false;
    }

    decimal.exponent = exponent;
    decimal.digitCount = kept;
    return true;
}

void ReadOrThrow(std::string_view text, CleanDecimal& decimal) {
    if (!ReadDecimal(text, decimal)) {
        throw CalculationError(Cause::NotANumber);
    }
}

// std::from_chars rounds the exact decimal straight to the requested type, so a Single is
// never rounded twice through a Double. It only ever sees checked digits, as it also reads
// "inf", "nan" and hexadecimal.
template <typename Floating> Floating ToNearest(CleanDecimal& decimal) {
    Floating magnitude = 0;
    if (decimal.digitCount > 0) {
        // The digits as a whole number, and its exponent after them where it is not zero.
        char* const digits = decimal.digits.data();
        char* end = digits + decimal.digitCount;
        const auto wholeExponent = decimal.exponent - static_cast<std::int64_t>(decimal.digitCount);
        if (wholeExponent != 0) {
            *end++ = 'e';
            end = std::to_chars(end, digits + decimal.digits.size(), wholeExponent).ptr;
        }
        // Out of range leaves the magnitude at zero: an overflow from 1 up, else an underflow.
        if (std::from_chars(digits, end, magnitude).ec == std::errc::result_out_of_range &&
            decimal.exponent > 0) {
            throw CalculationError(Cause::Overflow);
        }
    }
    return decimal.negative ? -magnitude : magnitude;
}

// Rounds 0.digits x 10^exponent to 0 decimals, half to even, on the exact digits.
Integer ToNearestInteger(const CleanDecimal& decimal) {
    if (decimal.digitCount == 0 || decimal.exponent < 0) {
        return 0;
    }
    // With a nonzero first digit, six whole digits are past 16 bits already and still fit 32
    // (a rounding step past them changes nothing), so no more are needed for CheckedInteger.
    constexpr std::int64_t kWholeDigitsNeeded = 6;
    const auto wholeDigits =
        static_cast<std::size_t>(std::min(decimal.exponent, kWholeDigitsNeeded));
    const std::size_t given = std::min(wholeDigits, decimal.digitCount);
    std::int32_t magnitude = 0;
    for (std::size_t i = 0; i < given; ++i) {
        magnitude = magnitude * 10 + (decimal.digits[i] - '0');
    }
    for (std::size_t i = given; i < wholeDigits; ++i) {
        magnitude *= 10;
    }
    if (wholeDigits < decimal.digitCount) {
        const char* const fraction = decimal.digits.data() + wholeDigits;
        const char firstFractionDigit = fraction[0];
        const bool beyondHalf =
            std::any_of(fraction + 1, decimal.digits.data() + decimal.digitCount,
                        [](char digit) { return digit != '0'; });
        if (firstFractionDigit > '5' ||
            (firstFractionDigit == '5' && (beyondHalf || magnitude % 2 != 0))) {
            ++magnitude;
        }
    }
    return CheckedInteger(decimal.negative ? -magnitude : magnitude);
}

// std::to_chars rounds the exact binary value to the requested digits, ties to even. Values the
// calculators never store (NaN, infinities) still get a text, as writing never fails. The text
// is laid out in place and copied out once.
template <int kDigits> std::string ToText(Double value) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return std::signbit(value) ? "-Infinity" : "Infinity";
    }

    // Largest: "d." + (kDigits - 1) digits + "e-308".
    char scientific[kDigits + 8];
    char* const scientificEnd =
        std::to_chars(scientific, scientific + sizeof scientific, std::fabs(value),
                      std::chars_format::scientific, kDigits - 1)
            .ptr;
    const char* const exponentAt = std::find(scientific, scientificEnd, 'e');
    // The significant digits without the point and without trailing zeros.
    char digits[kDigits];
    std::size_t digitCount = 1;
    digits[0] = scientific[0];
    for (const char* at = scientific + 2; at < exponentAt; ++at) {
        digits[digitCount++] = *at;
    }
    while (digitCount > 1 && digits[digitCount - 1] == '0') {
        --digitCount;
    }
    int exponent = 0;
    std::from_chars(exponentAt + (exponentAt[1] == '+' ? 2 : 1), scientificEnd, exponent);

    // Largest: sign, "0.", four zeros and the digits; or sign, digits, point, "E-308".
    char text[kDigits + 8];
    char* out = text;
    if (std::signbit(value)) {
        *out++ = '-';
    }
    if (exponent >= -4 && exponent <= kDigits - 1) {
        if (exponent < 0) {
            *out++ = '0';
            *out++ = '.';
            out = std::fill_n(out, -exponent - 1, '0');
            out = std::copy_n(digits, digitCount, out);
        } else {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            if (digitCount > wholeDigits) {
                out = std::copy_n(digits, wholeDigits, out);
                *out++ = '.';
                out = std::copy_n(digits + wholeDigits, digitCount - wholeDigits, out);
            } else {
                out = std::copy_n(digits, digitCount, out);
                out = std::fill_n(out, wholeDigits - digitCount, '0');
            }
        }
        return std::string(text, out);
    }
    *out++ = digits[0];
    if (digitCount > 1) {
        *out++ = '.';
        out = std::copy_n(digits + 1, digitCount - 1, out);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        *out++ = '0';
    }
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
    return std::string(text, out);
}

} // namespace

const char* CalculationError::what() const noexcept {
    switch (cause_) {
    case Cause::NotANumber:
        return "not a number";
    case Cause::Overflow:
        return "value outside the range of its type";
    case Cause::FloatingFault:
        return "floating-point fault";
    }
    return "calculation error";
}

Double TextToDouble(std::string_view text) {
    CleanDecimal decimal;
    ReadOrThrow(text, decimal);
    return ToNearest<Double>(decimal);
}

Single TextToSingle(std::string_view text) {
    CleanDecimal decimal;
    ReadOrThrow(text, decimal);
    return ToNearest<Single>(decimal);
}

Integer TextToInteger(std::string_view text) {
    CleanDecimal decimal;
    ReadOrThrow(text, decimal);
    return ToNearestInteger(decimal);
}

// A Single widens to a Double exactly, so it is written from its own exact value.
std::string SingleToText(Single value) {
    return ToText<7>(value);
}

std::string DoubleToText(Double value) {
    return ToText<15>(value);
}

std::string IntegerToText(Integer value) {
    return std::to_string(value);
}

Integer RoundToInteger(Double value) {
    if (!std::isfinite(value)) {
        throw CalculationError(Cause::FloatingFault);
    }
    // Bounded so that the rounded whole fits 32 bits, and trunc and the subtraction are exact;
    // whether it fits 16 bits is CheckedInteger's to say.
    constexpr Double kBound = 0x1p30;
    const Double bounded = std::clamp(value, -kBound, kBound);
    Double whole = std::trunc(bounded);
    const Double fraction = std::fabs(bounded - whole);
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0)) {
        whole += std::copysign(1.0, bounded);
    }
    return CheckedInteger(static_cast<std::int32_t>(whole));
}

Single TruncateTowardZero(Single value) {
    return std::trunc(value);
}

Double TruncateTowardZero(Double value) {
    return std::trunc(value);
}

} // namespace grimhollow
