/*
 * Reads, rounds and writes numbers as GMP integers and fractions. ReadExact passes its text
 * through CleanNumber, then builds the value as a whole number times a power of ten. The binary
 * roundings scale a magnitude by a power of two, round it in NearestWhole and scale it back, while
 * WriteFloating scales by a power of ten and lays out the resulting digits. The helpers expect
 * magnitudes, so the rounding functions set the sign aside first, and return early for zero where
 * a logarithm would follow.
 */
#include "tests/reference/ExactNumbers.h"

#include <algorithm>
#include <cstdlib>

namespace grimhollow::reference {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// GMP's shift counts are unsigned, so a negative exponent becomes a division by the opposite
// power.
mpq_class PowerOfTwo(long exponent) {
    mpq_class power = 1;
    if (exponent >= 0) {
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<unsigned long>(exponent));
    } else {
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<unsigned long>(-exponent));
    }
    return power;
}

mpq_class PowerOfTen(long exponent) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(exponent)));
    // A negative exponent gives an exact fraction: 10^-1 is 1/10, with no binary error.
    return exponent >= 0 ? mpq_class(power) : mpq_class(1) / power;
}

// floor(log2(a)) for a > 0.
long FloorLog2(const mpq_class& a) {
    // With n bits in the numerator and d in the denominator, a lies between 2^(n-d-1) and
    // 2^(n-d+1), so the estimate is right or one too high. For 1/3 it is 1 - 2 = -1, and since 1/3
    // < 1/2 the answer becomes -2.
    const long estimate = static_cast<long>(mpz_sizeinbase(a.get_num_mpz_t(), 2)) -
                          static_cast<long>(mpz_sizeinbase(a.get_den_mpz_t(), 2));
    return a < PowerOfTwo(estimate) ? estimate - 1 : estimate;
}

// floor(log10(a)) for a > 0.
long FloorLog10(const mpq_class& a) {
    // The factor is log10(2). The product, cut towards zero, is only a starting guess, and the
    // loops correct it in either direction. For a = 10 the guess is 3 * 0.301, cut to 0, and the
    // second loop raises it to 1.
    long exponent = static_cast<long>(static_cast<double>(FloorLog2(a)) * 0.30102999566398120);
    while (PowerOfTen(exponent) > a) {
        --exponent;
    }
    while (PowerOfTen(exponent + 1) <= a) {
        ++exponent;
    }
    return exponent;
}

// The whole number nearest to a >= 0, ties to even.
mpz_class NearestWhole(const mpq_class& a) {
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), a.get_num_mpz_t(), a.get_den_mpz_t());
    // Doubling the remainder compares it with one half exactly. Both 2.5 and 3.5 give 1 here; the
    // even 2 stays, the odd 3 goes up to 4.
    const mpq_class twiceRest = (a - whole) * 2;
    if (twiceRest > 1 || (twiceRest == 1 && mpz_odd_p(whole.get_mpz_t()))) {
        ++whole;
    }
    return whole;
}

// a >= 0 rounded to a multiple of 2^quantum, ties to even.
mpq_class RoundToQuantum(const mpq_class& a, long quantum) {
    return mpq_class(NearestWhole(a / PowerOfTwo(quantum))) * PowerOfTwo(quantum);
}

mpq_class WithSign(bool negative, const mpq_class& magnitude) {
    return negative ? mpq_class(-magnitude) : magnitude;
}

} // namespace

// Walks once through sign, digits, fraction and exponent, and accepts the text only if nothing is
// left over. Only the space character is trimmed, so a tab at either end makes the text no number.
std::optional<std::string> CleanNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    std::string clean;
    std::size_t at = 0;
    const auto take = [&] { clean += text[at++]; };
    const auto digitAt = [&](std::size_t i) { return i < text.size() && IsDigit(text[i]); };

    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        take();
    }
    int mantissaDigits = 0;
    for (; digitAt(at); ++mantissaDigits) {
        take();
        // A separator counts only between two digits.
        if (at < text.size() && text[at] == ',' && digitAt(at + 1)) {
            // Skipped without being copied, so "1,234" becomes "1234". In "1,,2" the first comma
            // stays unread and the length check at the end rejects the text.
            ++at;
        }
    }
    if (at < text.size() && text[at] == '.') {
        take();
        for (; digitAt(at); ++mantissaDigits) {
            take();
        }
    }
    // Digits on either side of the point are enough: ".5" and "5." pass, a lone sign or point does
    // not.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        take();
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            take();
        }
        if (!digitAt(at)) {
            return std::nullopt;
        }
        while (digitAt(at)) {
            take();
        }
    }
    if (at != text.size()) {
        return std::nullopt;
    }
    return clean;
}

std::size_t SignificantDigits(std::string_view clean) {
    std::string digits;
    for (const char c : clean.substr(0, clean.find_first_of("eE"))) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    // "0.0120" gives the digits 00120, whose outermost nonzero digits are at 2 and 3, so the count
    // is 3 + 1 - 2 = 2.
    return first == std::string::npos ? 0 : digits.find_last_not_of('0') + 1 - first;
}

std::optional<ExactNumber> ReadExact(std::string_view text) {
    const std::optional<std::string> clean = CleanNumber(text);
    if (!clean) {
        return std::nullopt;
    }
    std::string_view rest = *clean;
    const bool negative = rest.front() == '-';
    if (rest.front() == '-' || rest.front() == '+') {
        rest.remove_prefix(1);
    }
    const std::size_t e = rest.find_first_of("eE");
    std::string_view mantissa = rest.substr(0, e);
    // The exponent saturates far past any magnitude that matters, and within the 32 bits a long
    // has on Windows.
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view written = rest.substr(e + 1);
        const bool down = written.front() == '-';
        if (written.front() == '-' || written.front() == '+') {
            written.remove_prefix(1);
        }
        for (const char digit : written) {
            exponent = std::min(exponent * 10 + (digit - '0'), 1'000'000'000L);
        }
        exponent = down ? -exponent : exponent;
    }
    std::string digits;
    for (const char c : mantissa) {
        if (c == '.') {
            // Every fraction digit lowers the exponent by one: "12.5" becomes the digits 125 with
            // the exponent -1.
            exponent -= static_cast<long>(mantissa.size() - mantissa.find('.') - 1);
        } else {
            digits += c;
        }
    }
    // mpz_class works out the base from the prefix when none is given, so a leading 0 would turn
    // "010" into octal. For all zeros the search returns npos, and min makes that erase the whole
    // string.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.empty()) {
        return ExactNumber{0, negative};
    }
    // The decimal exponent of the first digit: 125 with the exponent -1 gives 1. It is tested
    // before PowerOfTen(exponent) is called, since that would build a number as long as the
    // exponent asks for.
    const long leading = exponent + static_cast<long>(digits.size()) - 1;
    if (leading > 400 || leading < -400) {
        return ExactNumber{WithSign(negative, PowerOfTen(leading > 400 ? 400 : -400)), negative};
    }
    const mpq_class magnitude = mpq_class(mpz_class(digits)) * PowerOfTen(exponent);
    return ExactNumber{WithSign(negative, magnitude), negative};
}

std::optional<mpq_class> RoundToFormat(const mpq_class& value, BinaryFormat format) {
    if (value == 0) {
        return value;
    }
    const mpq_class a = abs(value);
    // The weight of the last bit kept. In binary64 a value of 1 gives 0 - 52 = -52; below the
    // normal range the exponent is held at -1022, so the weight stays at 2^-1074, the spacing of
    // the subnormals.
    const long quantum = std::max(FloorLog2(a), long{format.minExponent}) - (format.precision - 1);
    const mpq_class rounded = RoundToQuantum(a, quantum);
    const mpq_class largest =
        (PowerOfTwo(format.precision) - 1) * PowerOfTwo(format.maxExponent - format.precision + 1);
    // Tested after rounding, so a value less than half a step above the largest comes back down to
    // it and is kept.
    if (rounded > largest) {
        return std::nullopt;
    }
    return WithSign(value < 0, rounded);
}

mpq_class RoundToPrecision(const mpq_class& value, int precision) {
    if (value == 0) {
        return value;
    }
    const mpq_class a = abs(value);
    return WithSign(value < 0, RoundToQuantum(a, FloorLog2(a) - (precision - 1)));
}

std::optional<long> RoundToInteger16(const mpq_class& value) {
    const mpz_class magnitude = NearestWhole(abs(value));
    const mpz_class whole = value < 0 ? mpz_class(-magnitude) : magnitude;
    if (whole < -32768 || whole > 32767) {
        return std::nullopt;
    }
    return whole.get_si();
}

mpq_class Truncate(const mpq_class& value) {
    mpz_class whole;
    mpz_tdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return whole;
}

std::string WriteFloating(const mpq_class& value, int digits) {
    if (value == 0) {
        return "0";
    }
    const mpq_class a = abs(value);
    long exponent = FloorLog10(a);
    // Leaves `digits` digits before the point: 16666667 at 7 digits has the exponent 7, is divided
    // by 10 and rounds to 1666667.
    mpz_class significand = NearestWhole(a / PowerOfTen(exponent - digits + 1));
    // Rounding can carry into an extra digit: 9999999.6 at 7 digits becomes 10000000, which turns
    // into 1000000 with the exponent raised from 6 to 7.
    if (mpq_class(significand) == PowerOfTen(digits)) {
        significand /= 10;
        ++exponent;
    }
    std::string shown = significand.get_str();
    shown.erase(shown.find_last_not_of('0') + 1);
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent <= digits - 1) {
        if (exponent < 0) {
            return text + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + shown;
        }
        const auto whole = static_cast<std::size_t>(exponent + 1);
        if (shown.size() <= whole) {
            // Puts back the stripped zeros that stand before the point: 500 is held as "5" and
            // needs two.
            return text + shown + std::string(whole - shown.size(), '0');
        }
        return text + shown.substr(0, whole) + "." + shown.substr(whole);
    }
    text += shown.substr(0, 1);
    if (shown.size() > 1) {
        text += '.';
        text += shown.substr(1);
    }
    const long magnitude = std::labs(exponent);
    return text + "E" + (exponent < 0 ? "-" : "+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
}

} // namespace grimhollow::reference
