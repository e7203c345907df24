/*
 * Tests the readers that turn text into a Single, Double or Integer: which texts count as numbers,
 * how ties are settled, and where overflow and underflow begin. Fixed tables cover the grammar and
 * the range edges. The halfway tests build the exact decimal between two neighbouring values,
 * nudge it far down its digits, and expect the even, lower or upper neighbour. Random and very
 * long texts are compared with the C library's reading or with an exact one. Where a zero's sign
 * matters, results are compared through Bits, since == takes -0.0 for 0.0.
 */
#include "core/Conversions.h"
#include "tests/core/ExpectCalculationError.h"
#include "tests/halfway/HalfwayTexts.h"
#include "tests/reference/ExactNumbers.h"
#include "tests/support/BitCast.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow {
namespace {

using Cause = CalculationError::Cause;

constexpr Double kInfinity = std::numeric_limits<Double>::infinity();
using namespace std::literals;

// Bit patterns, so that a zero's sign and an exact tie count.
std::uint32_t Bits(Single value) {
    return grimhollow::testing::BitCast<std::uint32_t>(value);
}
std::uint64_t Bits(Double value) {
    return grimhollow::testing::BitCast<std::uint64_t>(value);
}

// The exact reading of a text no C library need read right: Windows' strtod does not, past
// some thousands of digits.
template <typename Floating> Floating ExactReading(const std::string& text) {
    // Rounds once, straight from the exact value to the target format. For a Single, the Double
    // from get_d already holds an exact Single value, so the cast adds no second rounding. Both
    // results are dereferenced unchecked, so callers pass only numbers within range.
    const auto format = sizeof(Floating) == 4 ? reference::kBinary32 : reference::kBinary64;
    return static_cast<Floating>(
        reference::RoundToFormat(reference::ReadExact(text)->value, format)->get_d());
}

TEST(ReadingGrammar, AcceptsEveryNumberForm) {
    // A comma may stand between digits of the whole part without regard to groups of three, and is
    // dropped: "1,2" is 12. Zero digits stay zero whatever the exponent, so "0e999999999999999999"
    // is 0 and not an overflow.
    const struct {
        std::string_view text;
        Double value;
    } cases[] = {
        {"5", 5},
        {"-5", -5},
        {"+5", 5},
        {".5", 0.5},
        {"5.", 5},
        {"1.5E3", 1500},
        {"1e-2", 0.01},
        {"1E+2", 100},
        {"17,270,791", 17270791},
        {" 42 ", 42},
        {"   -1,000.25e1   ", -10002.5},
        {"1,2", 12},
        {"1234,567", 1234567},
        {"007.50", 7.5},
        {"0.0", 0},
        {"0e999999999999999999", 0},
        {"1e0", 1},
        {"-.5e-0", -0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToDouble(c.text), c.value);
        EXPECT_EQ(TextToSingle(c.text), static_cast<Single>(c.value));
    }
    // The == in the loop above would accept a positive zero here, so the lost sign shows only in
    // the bits.
    EXPECT_EQ(Bits(TextToDouble("-0")), Bits(-0.0));
    EXPECT_EQ(Bits(TextToSingle("-0.000")), Bits(-0.0f));
}

TEST(ReadingGrammar, RejectsAllElseInEveryReader) {
    // The literals with the sv suffix carry their length, so a NUL inside them reaches the reader;
    // built from a plain pointer, the view would end at the NUL. An octal escape takes at most
    // three digits, which makes "\0005" a NUL followed by the character 5.
    const std::string_view texts[] = {
        "",
        "   ",
        "abc",
        "12abc",
        "1.2.3",
        "-",
        "+",
        ".",
        "-.",
        "+-1",
        "--1",
        "e5",
        "E",
        "1e",
        "1e+",
        "1E-",
        "1e5.0",
        "1e,5",
        "1e5e5",
        ",1",
        "1,",
        "1,,2",
        "-,1",
        "1,.5",
        "1.2,3",
        "1.,2",
        "1 2",
        "1_000",
        "0x10",
        "inf",
        "-Infinity",
        "nan",
        "1d5",
        "$5",
        "(5)",
        "5-",
        "5%",
        // Only the space is a blank.
        "\t5",
        "5\t",
        "5\n",
        "\r5",
        "5\xC2\xA0",
        "\xC2\xA0"
        "5",
        // Bytes of other scripts and invalid UTF-8.
        "\xEF\xBC\x95",
        "\xD9\xA3",
        "5\xE2\x82\xAC",
        "\xFF\xFE",
        "1\x80",
        // NUL bytes count as characters, not as an end.
        "5\0"sv,
        "\0005"sv,
        "1\0002"sv,
        "\0"sv,
    };
    for (const std::string_view text : texts) {
        // PrintToString escapes control and NUL characters, so a failure names the text legibly.
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        ExpectCalculationError([&] { TextToDouble(text); }, Cause::NotANumber);
        ExpectCalculationError([&] { TextToSingle(text); }, Cause::NotANumber);
        ExpectCalculationError([&] { TextToInteger(text); }, Cause::NotANumber);
    }
}

TEST(TextToInteger, RoundsTheExactDecimalHalfToEven) {
    // The decimal digits decide, not a Double made from them: "2.5000000000000000001" would be 2.5
    // as a Double and tie to 2, yet 3 is expected. The upper limit is the tie "32767.5", which
    // goes to the even 32768 and overflows, while "-32768.5" goes to the even -32768 and still
    // fits.
    const struct {
        std::string_view text;
        std::optional<Integer> value; // nullopt: overflow
    } cases[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0.5", 0},
        {"-0.5", 0},
        {"1.5", 2},
        {"0.4999", 0},
        {"0.5000001", 1},
        {"2.5000000000000000001", 3},
        {"2.4999999999999999999999", 2},
        {"32767.4999999999999999", 32767},
        {"32,767.4999999999999999999", 32767},
        {"32767", 32767},
        {"32767.5", std::nullopt},
        {"32768", std::nullopt},
        {"-32768", -32768},
        {"-32768.5", -32768},
        {"-32768.5000000000000001", std::nullopt},
        {"-3.27685e4", -32768},
        {"-3.2768500000000000000001e4", std::nullopt},
        {"-32769", std::nullopt},
        {"17,270,791", std::nullopt},
        {"3.2767e4", 32767},
        {"327665e-1", 32766},
        {"327675e-1", std::nullopt},
        {"100000", std::nullopt},
        {"0.000000000000000000000000000000000001", 0},
        {"1e-999999999999999999", 0},
        {"0e999999999999999999", 0},
        {"1e999999999999999999", std::nullopt},
        {"-1e999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(TextToInteger(c.text), *c.value);
        } else {
            ExpectCalculationError([&] { TextToInteger(c.text); }, Cause::Overflow);
        }
    }
}

TEST(TextToInteger, EveryHalfAndItsNeighboursRoundExactly) {
    for (std::int32_t whole = 0; whole <= 32768; ++whole) {
        // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        const std::int32_t even = whole % 2 == 0 ? whole : whole + 1;
        for (const std::string_view sign : {"", "-"}) {
            const std::int32_t direction = sign.empty() ? 1 : -1;
            const std::string prefix = std::string(sign) + std::to_string(whole);
            // The values are 32-bit because some lie outside the Integer range. For whole 32767
            // the tie is 32768, an overflow with a plus sign but the lowest valid result with a
            // minus. The 22-digit fractions are too fine for a Double to tell from one half.
            const struct {
                std::string text;
                std::int32_t value;
            } cases[] = {
                {prefix + ".4999999999999999999999", direction * whole},
                {prefix + ".5", direction * even},
                {prefix + ".5000000000000000000001", direction * (whole + 1)},
            };
            for (const auto& c : cases) {
                if (c.value >= -32768 && c.value <= 32767) {
                    // ASSERT ends the whole test at the first mismatch, which keeps a broken
                    // reader from printing a failure for each of nearly 200,000 texts.
                    ASSERT_EQ(TextToInteger(c.text), c.value) << c.text;
                } else {
                    ExpectCalculationError([&] { TextToInteger(c.text); }, Cause::Overflow);
                }
            }
        }
    }
}

TEST(TextToSingle, RangeEdges) {
    // "3.4028235E38" is slightly above FLT_MAX but nearer to it than to the next step up, so it
    // reads as FLT_MAX. At the low end the border is half of the smallest Single, about 7.006e-46:
    // "7.1e-46" rounds up to it and "7e-46" down to zero. A negative text that underflows keeps
    // its sign as -0.0f.
    const Single smallest = std::numeric_limits<Single>::denorm_min();
    const struct {
        std::string_view text;
        std::optional<Single> value; // nullopt: overflow
    } cases[] = {
        {"3.4028235E38", FLT_MAX}, {"-3.4028235E38", -FLT_MAX}, {"3.5E38", std::nullopt},
        {"-3.5E38", std::nullopt}, {"1e39", std::nullopt},      {"1.17549435E-38", FLT_MIN},
        {"1e-45", smallest},       {"7.1e-46", smallest},       {"7e-46", 0.0f},
        {"1e-50", 0.0f},           {"-1e-50", -0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(Bits(TextToSingle(c.text)), Bits(*c.value));
        } else {
            ExpectCalculationError([&] { TextToSingle(c.text); }, Cause::Overflow);
        }
    }
}

TEST(TextToDouble, RangeEdges) {
    // Half of the smallest Double is about 2.47032822920623272e-324, so the two texts ending in
    // 328 and 327 fall on either side of it. At the top, "1.7976931348623158e308" is above DBL_MAX
    // but short of the halfway point where overflow begins.
    const Double smallest = std::numeric_limits<Double>::denorm_min();
    const struct {
        std::string_view text;
        std::optional<Double> value; // nullopt: overflow
    } cases[] = {
        {"1.7976931348623157E308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX},
        {"-1.7976931348623158e308", -DBL_MAX},
        {"1.797693134862316e308", std::nullopt},
        {"1E309", std::nullopt},
        {"-1E309", std::nullopt},
        {"3.5E38", 3.5e38},
        {"4.9e-324", smallest},
        {"2.4703282292062328e-324", smallest},
        {"2.4703282292062327e-324", 0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.value) {
            EXPECT_EQ(Bits(TextToDouble(c.text)), Bits(*c.value));
        } else {
            ExpectCalculationError([&] { TextToDouble(c.text); }, Cause::Overflow);
        }
    }
}

// Each value lies beside a Single halfway point but rounds to exactly that halfway point as a
// Double, so reading through a Double first gives the wrong Single.
TEST(TextToSingle, NeverRoundsThroughDouble) {
    // 1 + 2^-24 + 2^-60: just above the halfway point between 1 and 1 + 2^-23.
    EXPECT_EQ(TextToSingle("1.000000059604644776257986737988403547205962240695953369140625"),
              1.0f + 0x1p-23f);
    // 1 + 2^-23 + 2^-24 - 2^-60: just below the halfway point between 1 + 2^-23 and 1 + 2^-22.
    EXPECT_EQ(TextToSingle("1.000000178813934325304513262011596452794037759304046630859375"),
              1.0f + 0x1p-23f);
}

// Texts at, just below and just above a value, from its exact expansion "d.ddd...e+x".
struct TextsAround {
    std::string at;
    std::string below;
    std::string above;
};

TextsAround AroundExactly(std::string_view exactScientific) {
    // Relies on the form "d.ddd...e+x": one digit, the point at index 1, then the fraction up to
    // the 'e'.
    const std::size_t exponentAt = exactScientific.find('e');
    std::string digits(exactScientific.substr(0, 1));
    digits += exactScientific.substr(2, exponentAt - 2);
    // Trailing zeros go, so that the last digit kept is a significant one. The max keeps one digit
    // if all are zeros.
    digits.erase(std::max<std::size_t>(digits.find_last_not_of('0') + 1, 1));
    const std::string exponent(exactScientific.substr(exponentAt));
    // Takes one from the last digit, turning a '0' into '9' and borrowing from the left. The value
    // must not be zero, as there would be no digit to borrow from; halfway points never are.
    std::string lower = digits;
    std::size_t position = lower.size() - 1;
    for (; lower[position] == '0'; --position) {
        lower[position] = '9';
    }
    --lower[position];
    const auto text = [&](const std::string& d) {
        return d.substr(0, 1) + "." + d.substr(1) + exponent;
    };
    // The added digits put both neighbours within a millionth of the last digit's unit. From
    // "2.50e+00" come "2.5e+00", "2.4999999e+00" and "2.5000001e+00".
    return {text(digits), text(lower + "999999"), text(digits + "000001")};
}

std::string ExactText(Double value) {
    // The finest halfway point between Singles is a 25-bit number times 2^-150, about 113
    // significant digits, so 160 places print it in full. Sign, point and exponent still fit the
    // buffer.
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, "%.160e", value);
    return buffer;
}

// The exact decimal of the point halfway from the Double of the bit pattern to the next one up,
// from the exact digits: not every long double prints exactly where the suites run.
std::string ExactHalfwayText(std::uint64_t bits) {
    const halfway::Decimal point = halfway::DoubleHalfway(bits).point;
    const std::string digits = point.digits.get_str();
    // The digits form a whole number scaled by a power of ten, so moving the point behind the
    // first digit raises the exponent by the count of the others: digits 15 with exponent -1
    // become "1.5e0".
    const long exponent = point.exponent + static_cast<long>(digits.size()) - 1;
    // A single digit gets ".0" because AroundExactly expects a point and a fraction.
    return digits.substr(0, 1) + "." + (digits.size() > 1 ? digits.substr(1) : "0") + "e" +
           std::to_string(exponent);
}

// For each sampled Single, the texts at, just below and just above the halfway point to the next
// Single up; the halfway point is exact as a Double, and glibc prints a Double's exact expansion.
TEST(TextToSingle, HalfwayPointsDecideExactly) {
    // The edges first: zero, the smallest and largest subnormal, the smallest normal value, 1, and
    // the value just below the largest. The largest itself is left out, since its upper neighbour
    // is infinity.
    std::vector<std::uint32_t> patterns = {0, 1, 0x007fffff, 0x00800000, 0x3f800000, 0x7f7ffffe};
    // The step is odd, so even and odd patterns alternate and ties go down and up in turn. It
    // gives about 50,000 samples.
    for (std::uint32_t pattern = 2; pattern < 0x7f7fffff; pattern += 42767) {
        patterns.push_back(pattern);
    }
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const auto low = grimhollow::testing::BitCast<Single>(patterns[i]);
        const Single high = std::nextafter(low, std::numeric_limits<Single>::infinity());
        // Neighbouring patterns differ by one, so exactly one of the two has a last bit of zero,
        // and a tie must go to that one.
        const Single even = patterns[i] % 2 == 0 ? low : high;
        const TextsAround texts = AroundExactly(ExactText((Double{low} + Double{high}) / 2));
        const std::string sign = i % 2 == 0 ? "" : "-";
        const Single direction = i % 2 == 0 ? 1.0f : -1.0f;
        SCOPED_TRACE(sign + texts.at);
        ASSERT_EQ(Bits(TextToSingle(sign + texts.at)), Bits(direction * even));
        ASSERT_EQ(Bits(TextToSingle(sign + texts.below)), Bits(direction * low));
        ASSERT_EQ(Bits(TextToSingle(sign + texts.above)), Bits(direction * high));
    }
}

// The same for Doubles.
TEST(TextToDouble, HalfwayPointsDecideExactly) {
    std::vector<std::uint64_t> patterns = {
        0, 1, 0x000fffffffffffff, 0x0010000000000000, 0x3ff0000000000000, 0x7feffffffffffffe};
    std::mt19937_64 random(2718);
    // Drawing bit patterns rather than values spreads the samples over all exponents. The upper
    // bound stops one short of DBL_MAX, so the next value up is finite.
    std::uniform_int_distribution<std::uint64_t> finite(0, 0x7feffffffffffffe);
    for (int i = 0; i < 6000; ++i) {
        patterns.push_back(finite(random));
    }
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        const auto low = grimhollow::testing::BitCast<Double>(patterns[i]);
        const Double high = std::nextafter(low, kInfinity);
        const Double even = patterns[i] % 2 == 0 ? low : high;
        const TextsAround texts = AroundExactly(ExactHalfwayText(patterns[i]));
        const std::string sign = i % 2 == 0 ? "" : "-";
        const Double direction = i % 2 == 0 ? 1.0 : -1.0;
        SCOPED_TRACE(sign + texts.at);
        ASSERT_EQ(Bits(TextToDouble(sign + texts.at)), Bits(direction * even));
        ASSERT_EQ(Bits(TextToDouble(sign + texts.below)), Bits(direction * low));
        ASSERT_EQ(Bits(TextToDouble(sign + texts.above)), Bits(direction * high));
    }
}

// The halfway point to the next power of two above the largest value overflows; just below it
// reads as the largest value.
TEST(Reading, OverflowStartsAtTheHalfwayPointPastTheLargestValue) {
    // FLT_MAX is 2^128 - 2^104, so half a step more is 2^128 - 2^103, which a Double holds
    // exactly.
    const TextsAround singleTexts = AroundExactly(ExactText(Double{FLT_MAX} + 0x1p103));
    ExpectCalculationError([&] { TextToSingle(singleTexts.at); }, Cause::Overflow);
    ExpectCalculationError([&] { TextToSingle("-" + singleTexts.above); }, Cause::Overflow);
    EXPECT_EQ(TextToSingle(singleTexts.below), FLT_MAX);
    EXPECT_EQ(TextToSingle("-" + singleTexts.below), -FLT_MAX);

    // This halfway point needs one bit more than a Double has, so it comes from exact digits
    // instead of a sum.
    const TextsAround doubleTexts =
        AroundExactly(ExactHalfwayText(grimhollow::testing::BitCast<std::uint64_t>(DBL_MAX)));
    ExpectCalculationError([&] { TextToDouble(doubleTexts.at); }, Cause::Overflow);
    ExpectCalculationError([&] { TextToDouble("-" + doubleTexts.above); }, Cause::Overflow);
    EXPECT_EQ(TextToDouble(doubleTexts.below), DBL_MAX);
    EXPECT_EQ(TextToDouble("-" + doubleTexts.below), -DBL_MAX);
}

// A random text of the number grammar, and the same number as glibc's strtod reads it (which
// rounds the exact decimal correctly, to each type separately).
struct RandomNumberText {
    std::string text;
    // Without the blanks and commas, because strtod would stop at a comma: the text " -1,2.5e3 "
    // has the plain form "-12.5e3".
    std::string plain;
};

RandomNumberText MakeRandomNumberText(std::mt19937_64& random, int lowestExponent,
                                      int highestExponent) {
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text += static_cast<char>('0' + pick(0, 9));
        }
        return text;
    };
    // About one text in 41 may have parts of up to 1200 digits, far more than a Double can hold;
    // the others stay at 12 or fewer.
    const int longest = pick(0, 40) == 0 ? 1200 : 12;
    const std::string whole = (pick(0, 3) == 0 ? "00" : "") + digits(pick(0, longest));
    // An empty whole part forces at least one fraction digit, since a lone point is not a number.
    const std::string fraction = digits(pick(whole.empty() ? 1 : 0, longest));
    std::string grouped;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // Commas are placed only in front of a later digit, so none leads, trails or doubles up,
        // all of which the grammar rejects.
        if (i > 0 && pick(0, 3) == 0) {
            grouped += ',';
        }
        grouped += whole[i];
    }
    std::string tail;
    // Without fraction digits a point is still added half the time, to cover the form "5.".
    if (!fraction.empty() || pick(0, 1) == 0) {
        tail += "." + fraction;
    }
    if (pick(0, 4) != 0) {
        const int exponent = pick(lowestExponent, highestExponent);
        tail += pick(0, 1) == 0 ? "e" : "E";
        tail += exponent < 0 ? "-" : pick(0, 1) == 0 ? "+" : "";
        tail += std::to_string(std::abs(exponent));
    }
    const std::string sign[] = {"", "+", "-"};
    const std::string& chosenSign = sign[pick(0, 2)];
    const std::string blanks(static_cast<std::size_t>(pick(0, 2)), ' ');
    return {blanks + chosenSign + grouped + tail + blanks, chosenSign + whole + tail};
}

TEST(Reading, AgreesWithTheCLibraryOnRandomTexts) {
    std::mt19937_64 random(31415);
    for (int i = 0; i < 20000; ++i) {
        const RandomNumberText number = MakeRandomNumberText(random, -345, 320);
        SCOPED_TRACE(number.text);
        // strtod sets errno on a range error but does not clear it on success.
        errno = 0;
        const Double expected = std::strtod(number.plain.c_str(), nullptr);
        // ERANGE can also report an underflow, which is a valid reading here, so only an infinite
        // result counts as overflow.
        if (errno == ERANGE && std::isinf(expected)) {
            ExpectCalculationError([&] { TextToDouble(number.text); }, Cause::Overflow);
        } else {
            ASSERT_EQ(Bits(TextToDouble(number.text)), Bits(expected));
        }
    }
    for (int i = 0; i < 20000; ++i) {
        // A narrower exponent range than for Double, since most Singles would otherwise end as
        // zero or overflow.
        const RandomNumberText number = MakeRandomNumberText(random, -60, 45);
        SCOPED_TRACE(number.text);
        errno = 0;
        const Single expected = std::strtof(number.plain.c_str(), nullptr);
        if (errno == ERANGE && std::isinf(expected)) {
            ExpectCalculationError([&] { TextToSingle(number.text); }, Cause::Overflow);
        } else {
            ASSERT_EQ(Bits(TextToSingle(number.text)), Bits(expected));
        }
    }
}

TEST(Reading, HugeTextsAndExponentsReadExactly) {
    const std::string zeros(100000, '0');
    const std::string manyDigits = [] {
        std::string digits;
        while (digits.size() < 100000) {
            digits += "1234567890";
        }
        return digits;
    }();
    // 100,001 ones with a comma between each pair, a valid number that is far too large for all
    // three types.
    const std::string ones = [] {
        std::string text = "1";
        for (int i = 0; i < 100000; ++i) {
            text += ",1";
        }
        return text;
    }();
    const std::string blanks(100000, ' ');

    // The 1 stands at decimal place 100,001, so the exponent 100010 leaves 10^9. Digits and
    // exponent must be weighed together, as either alone looks out of range.
    EXPECT_EQ(TextToDouble("0." + zeros + "1e100010"), 1e9);
    EXPECT_EQ(TextToSingle("-0." + zeros + "1e100010"), -1e9f);
    EXPECT_EQ(TextToDouble("1" + zeros + "e-100000"), 1.0);
    EXPECT_EQ(TextToInteger("1" + zeros + "e-99996"), 10000);
    EXPECT_EQ(TextToInteger(blanks + "7" + blanks), 7);
    // Digits far past the first few hundred still break a tie.
    EXPECT_EQ(TextToInteger("2.5" + zeros), 2);
    // A single 1 after 100,000 zeros lifts the value above the tie, so the result is 3 and not the
    // even 2.
    EXPECT_EQ(TextToInteger("2.5" + zeros + "1"), 3);
    EXPECT_EQ(TextToSingle("1.000000059604644775390625" + zeros), 1.0f);
    EXPECT_EQ(TextToSingle("1.000000059604644775390625" + zeros + "1"), 1.0f + 0x1p-23f);
    EXPECT_EQ(TextToDouble("1.00000000000000011102230246251565404236316680908203125" + zeros), 1.0);
    EXPECT_EQ(TextToDouble("1.00000000000000011102230246251565404236316680908203125" + zeros + "1"),
              1.0 + 0x1p-52);
    EXPECT_EQ(TextToInteger("-32768.5" + zeros), -32768);
    ExpectCalculationError([&] { TextToInteger("-32768.5" + zeros + "1"); }, Cause::Overflow);
    EXPECT_EQ(Bits(TextToDouble(manyDigits + "e-99990")),
              Bits(ExactReading<Double>(manyDigits + "e-99990")));
    EXPECT_EQ(Bits(TextToSingle("0." + manyDigits)), Bits(ExactReading<Single>("0." + manyDigits)));
    // Leading zeros in an exponent do not count towards its size: this one is 1 and the next is
    // -1. The third has its zeros behind the 1, so it is hugely negative and underflows to -0.0.
    EXPECT_EQ(TextToDouble("0e" + zeros + "1"), 0.0);
    EXPECT_EQ(TextToDouble("-1e-" + zeros + "1"), -0.1);
    EXPECT_EQ(Bits(TextToDouble("-1e-1" + zeros)), Bits(-0.0));

    // The last text is 10^399: its leading zeros cancel most of the exponent, but not enough even
    // for a Double.
    const std::string tooLarge[] = {
        "1" + zeros,
        ones,
        "1e999999999999999999",
        "1e99999999999999999999999999999999",
        "0." + zeros + "1e100400",
    };
    for (const std::string& text : tooLarge) {
        SCOPED_TRACE(text.substr(0, 40));
        ExpectCalculationError([&] { TextToDouble(text); }, Cause::Overflow);
        ExpectCalculationError([&] { TextToSingle(text); }, Cause::Overflow);
        ExpectCalculationError([&] { TextToInteger(text); }, Cause::Overflow);
    }
    // Valid for a long way and wrong only at the end, apart from the blanks, so a reader must
    // reach the last character before it accepts or reports an overflow.
    const std::string notNumbers[] = {
        manyDigits + "x", zeros + "\0"s, "1e" + zeros + "x", zeros + "," + zeros + ",", blanks,
    };
    for (const std::string& text : notNumbers) {
        SCOPED_TRACE(text.substr(0, 40));
        ExpectCalculationError([&] { TextToDouble(text); }, Cause::NotANumber);
    }
}

} // namespace
} // namespace grimhollow
