#include "core/Conversions.h"

#include "core/CheckedArithmetic.h"
#include "core/FloatingText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace grimhollow {

namespace {

static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Double>::is_iec559);

using Cause = CalculationError::Cause;

// The significand takes digits while it stays below this, so that it always fits 64 bits; past
// 19 significant digits only whether any digit is nonzero can still matter to the rounding to
// a whole number, and the floating readers hand the text itself to the floating conversion.
constexpr std::uint64_t kSignificandLimit = 1'000'000'000'000'000'000;

// A written exponent saturates here, far beyond any Double, so that adding the digits' own
// positions to it stays exact for every text that fits in memory.
constexpr std::int64_t kExponentLimit = 100'000'000'000'000'000;

// A checked number text. Its magnitude is significand x 10^scale, plus less than 10^scale more
// where nonzero digits were left out of the significand (`inexact`).
struct Decimal {
    bool negative = false;
    // From the sign "-" (a "+" and the blanks left out) to the end: what the floating conversion
    // reads once the commas are out.
    std::string_view number;
    bool grouped = false;
    std::uint64_t significand = 0;
    std::int64_t scale = 0;
    bool inexact = false;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The one reader of the grammar: blanks, sign, whole digits and their commas (a comma stands
// between two digits of the whole part), point and fraction digits, exponent, blanks. Only
// the space counts as blank.
bool ReadDecimal(std::string_view text, Decimal& decimal) {
    const char* at = text.data();
    const char* end = at + text.size();
    while (at != end && *at == ' ') {
        ++at;
    }
    while (end != at && end[-1] == ' ') {
        --end;
    }
    decimal.negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) {
        ++at;
    }
    const char* const numberStart = decimal.negative ? at - 1 : at;
    decimal.number = std::string_view(numberStart, static_cast<std::size_t>(end - numberStart));

    // A digit joins the significand while there is room; past that, only whether it is zero
    // counts. Leading zeros keep the significand at zero, so they never use up its room.
    std::uint64_t significand = 0;
    std::int64_t scale = 0;
    bool inexact = false;
    const auto join = [&](char c) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (significand < kSignificandLimit) {
            significand = significand * 10 + digit;
            return true;
        }
        inexact = inexact || digit != 0;
        return false;
    };
    const char* const wholeStart = at;
    for (;;) {
        for (; at != end && IsDigit(*at); ++at) {
            if (!join(*at)) {
                ++scale;
            }
        }
        if (at == end || *at != ',') {
            break;
        }
        // Nothing else may stand before or after a comma.
        ++at;
        if (at == wholeStart + 1 || at == end || !IsDigit(*at)) {
            return false;
        }
        decimal.grouped = true;
    }
    bool anyDigit = at != wholeStart;
    if (at != end && *at == '.') {
        const char* const fractionStart = ++at;
        for (; at != end && IsDigit(*at); ++at) {
            if (join(*at)) {
                --scale;
            }
        }
        anyDigit = anyDigit || at != fractionStart;
    }
    if (!anyDigit) {
        return false;
    }

    if (at != end && (*at == 'E' || *at == 'e')) {
        ++at;
        const bool negativeExponent = at != end && *at == '-';
        if (at != end && (*at == '-' || *at == '+')) {
            ++at;
        }
        if (at == end || !IsDigit(*at)) {
            return false;
        }
        std::int64_t written = 0;
        for (; at != end && IsDigit(*at); ++at) {
            written = std::min(written * 10 + (*at - '0'), kExponentLimit);
        }
        scale += negativeExponent ? -written : written;
    }
    decimal.significand = significand;
    decimal.scale = scale;
    decimal.inexact = inexact;
    return at == end;
}

Decimal ReadOrThrow(std::string_view text) {
    Decimal decimal;
    if (!ReadDecimal(text, decimal)) {
        throw CalculationError(Cause::NotANumber);
    }
    return decimal;
}

// The exact decimal is rounded straight to the requested type, so a Single is never rounded twice
// through a Double. Only checked texts without commas are read, so nothing else ("inf", "nan",
// hexadecimal) the floating readers know can come in.
template <typename Floating> Floating ToNearest(std::string_view number, const Decimal& decimal) {
    if (const std::optional<Floating> value = NearestFloating<Floating>(number)) {
        return *value;
    }
    // A significand of at most 19 digits makes a positive scale an overflow and any other an
    // underflow.
    if (decimal.scale > 0) {
        throw CalculationError(Cause::Overflow);
    }
    return decimal.negative ? -Floating{0} : Floating{0};
}

template <typename Floating> Floating ToNearest(const Decimal& decimal) {
    if (!decimal.grouped) {
        return ToNearest<Floating>(decimal.number, decimal);
    }
    std::string ungrouped(decimal.number.size(), '\0');
    char* const start = ungrouped.data();
    char* const last = std::remove_copy(decimal.number.begin(), decimal.number.end(), start, ',');
    return ToNearest<Floating>(std::string_view(start, static_cast<std::size_t>(last - start)),
                               decimal);
}

// Rounds significand x 10^scale to a whole number, half to even, exactly.
Integer ToNearestInteger(const Decimal& decimal) {
    // Anything from 10^6 up is past 16 bits and still fits 32, as CheckedInteger needs.
    constexpr std::uint64_t kPastRange = 1'000'000;
    constexpr std::int64_t kLargestShift = 19;
    std::uint64_t magnitude = decimal.significand;
    if (magnitude == 0) {
        return 0;
    }
    if (decimal.scale >= 0) {
        for (std::int64_t i = 0; i < decimal.scale && magnitude < kPastRange; ++i) {
            magnitude *= 10;
        }
    } else if (decimal.scale < -kLargestShift) {
        // Below 10^19 x 10^-20: less than a half.
        magnitude = 0;
    } else {
        std::uint64_t unit = 1;
        for (std::int64_t i = 0; i < -decimal.scale; ++i) {
            unit *= 10;
        }
        const std::uint64_t rest = magnitude % unit;
        magnitude /= unit;
        const std::uint64_t half = unit / 2;
        if (rest > half || (rest == half && (decimal.inexact || magnitude % 2 != 0))) {
            ++magnitude;
        }
    }
    const auto bounded = static_cast<std::int32_t>(std::min(magnitude, kPastRange));
    return CheckedInteger(decimal.negative ? -bounded : bounded);
}

// The exact binary value is rounded to the requested digits, ties to even. Values the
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
        WriteScientific(scientific, scientific + sizeof scientific, std::fabs(value), kDigits - 1);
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

Double TextToDouble(std::string_view text) {
    return ToNearest<Double>(ReadOrThrow(text));
}

Single TextToSingle(std::string_view text) {
    return ToNearest<Single>(ReadOrThrow(text));
}

Integer TextToInteger(std::string_view text) {
    return ToNearestInteger(ReadOrThrow(text));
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
