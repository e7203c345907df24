#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace grimhollow {

namespace {

static_assert(std::numeric_limits<Single>::is_iec559 && std::numeric_limits<Double>::is_iec559);

using Cause = CalculationError::Cause;

// A halfway point between two neighbouring Doubles has at most 767 significant digits, so the
// first kKeptDigits digits plus one nonzero stand-in for any nonzero digits beyond them lie
// on the same side of every halfway point (and of every half of an integer) as the whole text.
constexpr std::size_t kKeptDigits = 800;

// A decimal exponent this far from zero is far beyond any Double, whatever digits precede it;
// saturating there keeps the arithmetic on exponents exact for every text that fits in memory.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000'000;

// Scientific exponents outside this window overflow or underflow every type here: with a
// nonzero leading digit the value lies in [10^(exponent-1), 10^exponent).
constexpr std::int64_t kLargestUsefulExponent = 400;

// The exact value of a numeric text: 0.digits x 10^exponent, with a nonzero first digit and no
// trailing zeros; no digits means zero.
struct ExactDecimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    const std::int64_t sum = a + b;
    if (sum > kExponentLimit) {
        return kExponentLimit;
    }
    if (sum < -kExponentLimit) {
        return -kExponentLimit;
    }
    return sum;
}

class DigitCollector {
public:
    void Add(char digit, bool inWholePart) {
        if (decimal_.digits.empty() && digit == '0') {
            if (!inWholePart) {
                --decimal_.exponent;
            }
            return;
        }
        if (inWholePart) {
            ++decimal_.exponent;
        }
        if (decimal_.digits.size() < kKeptDigits) {
            decimal_.digits += digit;
        } else if (digit != '0') {
            droppedNonzero_ = true;
        }
    }

    ExactDecimal Finish(bool negative, std::int64_t exponent) && {
        if (droppedNonzero_) {
            decimal_.digits += '1';
        } else {
            decimal_.digits.erase(decimal_.digits.find_last_not_of('0') + 1);
        }
        decimal_.negative = negative;
        decimal_.exponent = SaturatingAdd(decimal_.exponent, exponent);
        return std::move(decimal_);
    }

private:
    ExactDecimal decimal_;
    bool droppedNonzero_ = false;
};

// Only the space counts as blank; the grouping "," stands between two digits of the whole part.
std::optional<ExactDecimal> ReadDecimal(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    std::size_t at = 0;
    const auto peek = [&](std::size_t offset = 0) {
        return at + offset < text.size() ? text[at + offset] : '\0';
    };

    bool negative = false;
    if (peek() == '+' || peek() == '-') {
        negative = text[at] == '-';
        ++at;
    }

    DigitCollector collector;
    std::size_t digitCount = 0;
    while (at < text.size()) {
        if (IsDigit(text[at])) {
            collector.Add(text[at], true);
            ++digitCount;
        } else if (text[at] != ',' || at == 0 || !IsDigit(text[at - 1]) || !IsDigit(peek(1))) {
            break;
        }
        ++at;
    }
    if (peek() == '.') {
        ++at;
        for (; IsDigit(peek()); ++at) {
            collector.Add(text[at], false);
            ++digitCount;
        }
    }
    if (digitCount == 0) {
        return std::nullopt;
    }

    std::int64_t exponent = 0;
    if (peek() == 'E' || peek() == 'e') {
        ++at;
        bool exponentNegative = false;
        if (peek() == '+' || peek() == '-') {
            exponentNegative = text[at] == '-';
            ++at;
        }
        if (!IsDigit(peek())) {
            return std::nullopt;
        }
        for (; IsDigit(peek()); ++at) {
            const int digit = text[at] - '0';
            exponent =
                exponent > (kExponentLimit - digit) / 10 ? kExponentLimit : exponent * 10 + digit;
        }
        if (exponentNegative) {
            exponent = -exponent;
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return std::move(collector).Finish(negative, exponent);
}

ExactDecimal ReadDecimalOrThrow(std::string_view text) {
    std::optional<ExactDecimal> decimal = ReadDecimal(text);
    if (!decimal) {
        throw CalculationError(Cause::NotANumber);
    }
    return std::move(*decimal);
}

// std::from_chars rounds the exact decimal straight to the requested type, so a Single is
// never rounded twice through a Double.
template <typename Floating> Floating ToNearest(const ExactDecimal& decimal) {
    const Floating zero = decimal.negative ? -Floating(0) : Floating(0);
    if (decimal.digits.empty() || decimal.exponent < -kLargestUsefulExponent) {
        return zero;
    }
    if (decimal.exponent > kLargestUsefulExponent) {
        throw CalculationError(Cause::Overflow);
    }
    const std::string clean = "0." + decimal.digits + "e" + std::to_string(decimal.exponent);
    Floating magnitude{};
    const std::from_chars_result result =
        std::from_chars(clean.data(), clean.data() + clean.size(), magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimal.exponent > 0) {
            throw CalculationError(Cause::Overflow);
        }
        return zero;
    }
    return decimal.negative ? -magnitude : magnitude;
}

// Rounds 0.digits x 10^exponent to 0 decimals, half to even, on the exact digits.
Integer ToNearestInteger(const ExactDecimal& decimal) {
    constexpr std::int64_t kMostWholeDigits = 5;
    if (decimal.digits.empty() || decimal.exponent < 0) {
        return 0;
    }
    if (decimal.exponent > kMostWholeDigits) {
        throw CalculationError(Cause::Overflow);
    }
    const auto wholeDigits = static_cast<std::size_t>(decimal.exponent);
    std::int32_t magnitude = 0;
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        magnitude = magnitude * 10 + (i < decimal.digits.size() ? decimal.digits[i] - '0' : 0);
    }
    // Without trailing zeros, any digit after a first fraction digit 5 makes it more than half.
    if (wholeDigits < decimal.digits.size()) {
        const char firstFractionDigit = decimal.digits[wholeDigits];
        const bool beyondHalf = decimal.digits.size() > wholeDigits + 1;
        if (firstFractionDigit > '5' ||
            (firstFractionDigit == '5' && (beyondHalf || magnitude % 2 != 0))) {
            ++magnitude;
        }
    }
    const std::int32_t value = decimal.negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<Integer>::min() ||
        value > std::numeric_limits<Integer>::max()) {
        throw CalculationError(Cause::Overflow);
    }
    return static_cast<Integer>(value);
}

// std::to_chars rounds the exact binary value to the requested digits, ties to even. Values the
// calculators never store (NaN, infinities) still get a text, as writing never fails.
template <int kDigits> std::string ToText(Double value) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "NaN";
    }
    std::string text = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return text + "Infinity";
    }

    // Largest: "d." + (kDigits - 1) digits + "e-308".
    char buffer[kDigits + 8];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                      std::chars_format::scientific, kDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentAt = scientific.find('e');
    std::string digits(1, scientific[0]);
    if (exponentAt > 1) {
        digits += scientific.substr(2, exponentAt - 2);
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const std::string_view exponentText = scientific.substr(exponentAt + 1);
    int exponent = 0;
    std::from_chars(exponentText.data() + (exponentText[0] == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    if (exponent >= -4 && exponent <= kDigits - 1) {
        if (exponent < 0) {
            text += "0.";
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() > wholeDigits) {
                text += digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
            } else {
                text += digits;
                text.append(wholeDigits - digits.size(), '0');
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    if (exponentDigits.size() < 2) {
        text += '0';
    }
    return text + exponentDigits;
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
    return ToNearest<Double>(ReadDecimalOrThrow(text));
}

Single TextToSingle(std::string_view text) {
    return ToNearest<Single>(ReadDecimalOrThrow(text));
}

Integer TextToInteger(std::string_view text) {
    return ToNearestInteger(ReadDecimalOrThrow(text));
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
    // Past this magnitude the result is out of range; below it, trunc and the subtraction are
    // exact.
    constexpr Double kBeyondRange = 32769;
    if (std::fabs(value) >= kBeyondRange) {
        throw CalculationError(Cause::Overflow);
    }
    Double whole = std::trunc(value);
    const Double fraction = std::fabs(value - whole);
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2) != 0)) {
        whole += std::copysign(1.0, value);
    }
    if (whole < std::numeric_limits<Integer>::min() ||
        whole > std::numeric_limits<Integer>::max()) {
        throw CalculationError(Cause::Overflow);
    }
    return static_cast<Integer>(whole);
}

Single TruncateTowardZero(Single value) {
    return std::trunc(value);
}

Double TruncateTowardZero(Double value) {
    return std::trunc(value);
}

} // namespace grimhollow
