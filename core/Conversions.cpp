#include "core/Conversions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>
#include <type_traits>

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
// trailing zeros; no digits means zero. The digits live in place, as reading never allocates.
struct ExactDecimal {
    bool negative = false;
    std::size_t digitCount = 0;
    std::int64_t exponent = 0;
    std::array<char, kKeptDigits + 1> digits;

    std::string_view Digits() const { return {digits.data(), digitCount}; }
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
    explicit DigitCollector(ExactDecimal& decimal) : decimal_(decimal) {}

    void Add(char digit, bool inWholePart) {
        if (decimal_.digitCount == 0 && digit == '0') {
            if (!inWholePart) {
                --decimal_.exponent;
            }
            return;
        }
        if (inWholePart) {
            ++decimal_.exponent;
        }
        if (decimal_.digitCount < kKeptDigits) {
            decimal_.digits[decimal_.digitCount++] = digit;
        } else if (digit != '0') {
            droppedNonzero_ = true;
        }
    }

    void Finish(bool negative, std::int64_t exponent) {
        if (droppedNonzero_) {
            decimal_.digits[decimal_.digitCount++] = '1';
        } else {
            while (decimal_.digitCount > 0 && decimal_.digits[decimal_.digitCount - 1] == '0') {
                --decimal_.digitCount;
            }
        }
        decimal_.negative = negative;
        decimal_.exponent = SaturatingAdd(decimal_.exponent, exponent);
    }

private:
    ExactDecimal& decimal_;
    bool droppedNonzero_ = false;
};

// Only the space counts as blank.
std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t end = text.size();
    while (first < end && text[first] == ' ') {
        ++first;
    }
    while (end > first && text[end - 1] == ' ') {
        --end;
    }
    return text.substr(first, end - first);
}

// The grouping "," stands between two digits of the whole part.
bool ReadDecimal(std::string_view text, ExactDecimal& decimal) {
    text = TrimBlanks(text);
    std::size_t at = 0;
    const auto peek = [&](std::size_t offset = 0) {
        return at + offset < text.size() ? text[at + offset] : '\0';
    };

    bool negative = false;
    if (peek() == '+' || peek() == '-') {
        negative = text[at] == '-';
        ++at;
    }

    DigitCollector collector(decimal);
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
        return false;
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
            return false;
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
        return false;
    }
    collector.Finish(negative, exponent);
    return true;
}

void ReadDecimalOrThrow(std::string_view text, ExactDecimal& decimal) {
    if (!ReadDecimal(text, decimal)) {
        throw CalculationError(Cause::NotANumber);
    }
}

// std::from_chars rounds the exact decimal straight to the requested type, so a Single is
// never rounded twice through a Double.
template <typename Floating> Floating ToNearest(const ExactDecimal& decimal) {
    const Floating zero = decimal.negative ? -Floating(0) : Floating(0);
    if (decimal.digitCount == 0 || decimal.exponent < -kLargestUsefulExponent) {
        return zero;
    }
    if (decimal.exponent > kLargestUsefulExponent) {
        throw CalculationError(Cause::Overflow);
    }
    // "0.digits" and "e" with an exponent of at most four characters.
    std::array<char, kKeptDigits + 1 + 8> clean;
    clean[0] = '0';
    clean[1] = '.';
    char* end = std::copy_n(decimal.digits.data(), decimal.digitCount, clean.data() + 2);
    *end++ = 'e';
    end = std::to_chars(end, clean.data() + clean.size(), decimal.exponent).ptr;
    Floating magnitude{};
    const std::from_chars_result result = std::from_chars(clean.data(), end, magnitude);
    if (result.ec == std::errc::result_out_of_range) {
        if (decimal.exponent > 0) {
            throw CalculationError(Cause::Overflow);
        }
        return zero;
    }
    return decimal.negative ? -magnitude : magnitude;
}

Integer CheckedInteger(std::int32_t value) {
    if (value < std::numeric_limits<Integer>::min() ||
        value > std::numeric_limits<Integer>::max()) {
        throw CalculationError(Cause::Overflow);
    }
    return static_cast<Integer>(value);
}

// The fast readers below give the value the full reader would, or decline and leave the text to
// it; they answer through a reference, as small optionals cost a stall on every call.

// The texts players type most: a sign, grouped or plain whole digits and perhaps a fraction, at
// most 19 digits in all and no exponent, read in one pass as significand / 10^fractionDigits.
struct ShortDecimal {
    std::uint64_t significand = 0;
    std::size_t fractionDigits = 0;
    bool negative = false;
};

// Reads eight digits at once where the text has them, as long fractions are common enough.
bool ReadEightDigits(const char* at, std::uint64_t& value) {
    if constexpr (std::endian::native != std::endian::little) {
        return false;
    }
    std::uint64_t chunk = 0;
    std::memcpy(&chunk, at, sizeof chunk);
    // Every byte is 0x30 to 0x39: its high nibble is 3, and adding 6 does not carry out of it.
    constexpr std::uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    if (((chunk & kHighNibbles) | (((chunk + 0x0606060606060606) & kHighNibbles) >> 4)) !=
        0x3333333333333333) {
        return false;
    }
    chunk -= 0x3030303030303030;
    chunk = chunk * 10 + (chunk >> 8);
    value = ((chunk & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32)) +
             ((chunk >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32))) >>
            32;
    return true;
}

bool ReadShortDecimal(std::string_view text, ShortDecimal& decimal) {
    constexpr int kMostDigits = 19;
    const char* at = text.data();
    const char* const end = at + text.size();
    decimal.negative = at != end && *at == '-';
    if (at != end && (*at == '-' || *at == '+')) {
        ++at;
    }
    std::uint64_t significand = 0;
    int digitCount = 0;
    const auto addDigits = [&](const char*& from, bool wholePart) {
        while (from != end) {
            std::uint64_t eight = 0;
            if (end - from >= 8 && ReadEightDigits(from, eight)) {
                if ((digitCount += 8) > kMostDigits) {
                    return false;
                }
                significand = significand * 100'000'000 + eight;
                from += 8;
                continue;
            }
            const auto digit = static_cast<unsigned>(*from - '0');
            if (digit <= 9) {
                if (++digitCount > kMostDigits) {
                    return false;
                }
                significand = significand * 10 + digit;
            } else if (!wholePart || *from != ',' || from == text.data() || !IsDigit(from[-1]) ||
                       from + 1 == end || !IsDigit(from[1])) {
                return true;
            }
            ++from;
        }
        return true;
    };
    const char* const wholeStart = at;
    if (!addDigits(at, true)) {
        return false;
    }
    const int wholeDigits = digitCount;
    const bool anyWholeDigit = at != wholeStart;
    if (at != end && *at == '.') {
        ++at;
        if (!addDigits(at, false)) {
            return false;
        }
    }
    decimal.significand = significand;
    decimal.fractionDigits = static_cast<std::size_t>(digitCount - wholeDigits);
    return at == end && (anyWholeDigit || digitCount > wholeDigits);
}

// Powers of ten that a Double, and up to 10^10 a Single, holds exactly.
constexpr std::array<Double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// A whole significand converts in one rounding. With a fraction, a significand the type holds
// exactly over an exact power of ten also takes one correctly rounded step.
template <typename Floating> bool ShortDecimalValue(const ShortDecimal& decimal, Floating& value) {
    constexpr bool kSingle = std::is_same_v<Floating, Single>;
    constexpr std::uint64_t kLargestExact = std::uint64_t{1} << (kSingle ? 24 : 53);
    constexpr std::size_t kLargestPower = kSingle ? 10 : 22;
    Floating magnitude = static_cast<Floating>(decimal.significand);
    if (decimal.fractionDigits > 0) {
        if (decimal.significand > kLargestExact || decimal.fractionDigits > kLargestPower) {
            return false;
        }
        magnitude /= static_cast<Floating>(kExactPowersOfTen[decimal.fractionDigits]);
    }
    value = decimal.negative ? -magnitude : magnitude;
    return true;
}

// Rounds significand / 10^fractionDigits half to even; declines when 10^fractionDigits passes
// 64 bits.
bool ShortDecimalValue(const ShortDecimal& decimal, Integer& value) {
    constexpr std::size_t kMostFractionDigits = 19;
    if (decimal.fractionDigits > kMostFractionDigits) {
        return false;
    }
    std::uint64_t whole = decimal.significand;
    if (decimal.fractionDigits > 0) {
        std::uint64_t power = 1;
        for (std::size_t i = 0; i < decimal.fractionDigits; ++i) {
            power *= 10;
        }
        whole /= power;
        const std::uint64_t rest = decimal.significand % power;
        if (rest > power / 2 || (rest == power / 2 && whole % 2 != 0)) {
            ++whole;
        }
    }
    constexpr std::uint64_t kBeyondRange = 32769;
    const auto magnitude = static_cast<std::int32_t>(std::min(whole, kBeyondRange));
    value = CheckedInteger(decimal.negative ? -magnitude : magnitude);
    return true;
}

// A text in std::from_chars' own grammar: it rounds the exact decimal straight to the type, and
// declines any value out of range.
template <typename Number> bool ReadByFromChars(std::string_view text, Number& value) {
    // std::from_chars also reads "inf" and "nan", which are not numbers here.
    const std::size_t signLength = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == signLength || (!IsDigit(text[signLength]) && text[signLength] != '.')) {
        return false;
    }
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// std::from_chars' grammar once the commas that group the whole part are removed.
template <typename Number> bool ReadUngrouped(std::string_view text, Number& value) {
    std::array<char, 64> ungrouped;
    if (text.size() > ungrouped.size() || text.find(',') == std::string_view::npos) {
        return false;
    }
    std::size_t length = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' || c == 'e' || c == 'E') {
            const std::string_view rest = text.substr(at);
            std::copy(rest.begin(), rest.end(),
                      ungrouped.begin() + static_cast<std::ptrdiff_t>(length));
            length += rest.size();
            break;
        }
        if (c != ',') {
            ungrouped[length++] = c;
        } else if (at == 0 || !IsDigit(text[at - 1]) || at + 1 == text.size() ||
                   !IsDigit(text[at + 1])) {
            return false;
        }
    }
    return ReadByFromChars(std::string_view(ungrouped.data(), length), value);
}

// Whether an exponent of at most three digits ends the text: a cheap look that spares most
// texts with an exponent a pass that cannot read them.
bool EndsInExponent(std::string_view text) {
    constexpr std::size_t kLongestExponent = 5; // "e-308"
    for (std::size_t back = 2; back <= kLongestExponent && back <= text.size(); ++back) {
        const char c = text[text.size() - back];
        if (c == 'e' || c == 'E') {
            return true;
        }
    }
    return false;
}

// One pass of its own reads the short texts; std::from_chars those with an exponent or more
// digits.
template <typename Number> bool ReadCommonText(std::string_view text, Number& value) {
    // A sign, 19 digits, six commas and a point.
    constexpr std::size_t kLongestShortText = 27;
    if (text.size() <= kLongestShortText && !EndsInExponent(text)) {
        ShortDecimal decimal;
        if (ReadShortDecimal(text, decimal) && ShortDecimalValue(decimal, value)) {
            return true;
        }
    }
    return ReadByFromChars(text, value) || ReadUngrouped(text, value);
}

// Rounds 0.digits x 10^exponent to 0 decimals, half to even, on the exact digits.
Integer ToNearestInteger(const ExactDecimal& decimal) {
    constexpr std::int64_t kMostWholeDigits = 5;
    if (decimal.digitCount == 0 || decimal.exponent < 0) {
        return 0;
    }
    if (decimal.exponent > kMostWholeDigits) {
        throw CalculationError(Cause::Overflow);
    }
    const std::string_view digits = decimal.Digits();
    const auto wholeDigits = static_cast<std::size_t>(decimal.exponent);
    std::int32_t magnitude = 0;
    for (std::size_t i = 0; i < wholeDigits; ++i) {
        magnitude = magnitude * 10 + (i < digits.size() ? digits[i] - '0' : 0);
    }
    // Without trailing zeros, any digit after a first fraction digit 5 makes it more than half.
    if (wholeDigits < digits.size()) {
        const char firstFractionDigit = digits[wholeDigits];
        const bool beyondHalf = digits.size() > wholeDigits + 1;
        if (firstFractionDigit > '5' ||
            (firstFractionDigit == '5' && (beyondHalf || magnitude % 2 != 0))) {
            ++magnitude;
        }
    }
    return CheckedInteger(decimal.negative ? -magnitude : magnitude);
}

// Kept out of line, so that the common texts' road stays short.
template <typename Number> [[gnu::noinline]] Number ReadFully(std::string_view text) {
    ExactDecimal decimal;
    ReadDecimalOrThrow(text, decimal);
    if constexpr (std::is_same_v<Number, Integer>) {
        return ToNearestInteger(decimal);
    } else {
        return ToNearest<Number>(decimal);
    }
}

template <typename Number> Number TextToNumber(std::string_view text) {
    text = TrimBlanks(text);
    Number value{};
    return ReadCommonText(text, value) ? value : ReadFully<Number>(text);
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
    return TextToNumber<Double>(text);
}

Single TextToSingle(std::string_view text) {
    return TextToNumber<Single>(text);
}

// Whole numbers of up to five digits, grouped or not, are most of what is typed here; one tight
// pass reads them, and anything else goes the long way.
Integer TextToInteger(std::string_view text) {
    constexpr int kMostDigits = 5;
    text = TrimBlanks(text);
    const char* at = text.data();
    const char* const end = at + text.size();
    const bool negative = at != end && *at == '-';
    at += negative ? 1 : 0;
    const char* const start = at;
    std::int32_t magnitude = 0;
    int digits = 0;
    for (; at != end; ++at) {
        const auto digit = static_cast<unsigned>(*at - '0');
        if (digit > 9) {
            if (*at == ',' && at != start && at + 1 != end && IsDigit(at[-1]) && IsDigit(at[1])) {
                continue;
            }
            return TextToNumber<Integer>(text);
        }
        if (++digits > kMostDigits) {
            return TextToNumber<Integer>(text);
        }
        magnitude = magnitude * 10 + static_cast<std::int32_t>(digit);
    }
    if (digits == 0) {
        return TextToNumber<Integer>(text);
    }
    return CheckedInteger(negative ? -magnitude : magnitude);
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
