/*
 * Checks the text written for Singles and Doubles, at seven and fifteen significant digits, and
 * the round trip of integers through text. Tables of chosen values pin down the layout by example.
 * ExpectWrittenLike then judges large generated sets, taking the digits and the exponent it
 * expects from the C library, so those expectations do not come from the code under test. The last
 * two tests also go the other way and read text back into a number.
 */
#include "core/Conversions.h"
#include "tests/support/BitCast.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow {
namespace {

// The layout follows the decimal exponent: 1234567 has exponent 6 and stays plain, 10000000 has
// exponent 7 and becomes 1E+07. At the small end 0.0001 is still plain, while 0.00001 becomes
// 1E-05.
TEST(SingleToText, WritesSevenSignificantDigits) {
    const struct {
        Single value;
        std::string_view text;
    } cases[] = {
        {1.0f, "1"},
        {1.667f, "1.667"},
        {100.0f / 3.0f, "33.33333"},
        {1234567.0f, "1234567"},
        {16666667.0f, "1.666667E+07"},
        {10000000.0f, "1E+07"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.5f, "-2.5"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {9999999.0f, "9999999"},
        {0.99999994f, "0.9999999"},
        {0.000123456789f, "0.0001234568"},
        {FLT_MAX, "3.402823E+38"},
        {-FLT_MIN, "-1.175494E-38"},
        {std::numeric_limits<Single>::denorm_min(), "1.401298E-45"},
        {1e38f, "1E+38"},
        {1e-10f, "1E-10"},
        {123456.7f, "123456.7"},
        {0.1f, "0.1"},
        // Exactly halfway between two seven-digit texts: the even last digit.
        {16777215.0f, "1.677722E+07"},
        {12345675.0f, "1.234568E+07"},
        {12345665.0f, "1.234566E+07"},
        {1234.5625f, "1234.562"},
        {std::nextafter(1234.5625f, 2000.0f), "1234.563"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SingleToText(c.value), c.text);
    }
}

// With fifteen digits the plain layout reaches exponent 14, so 999999999999999 is plain and 1e15
// is not. Rounding 9999999999999995 carries through all the nines and leaves a single 1 with the
// next exponent.
TEST(DoubleToText, WritesFifteenSignificantDigits) {
    const struct {
        Double value;
        std::string_view text;
    } cases[] = {
        {1.0 / 3.0, "0.333333333333333"},
        {2000.0 / 3.0, "666.666666666667"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {98223.0, "98223"},
        {999999999999999.0, "999999999999999"},
        {9999999999999995.0, "1E+16"},
        {-0.0, "0"},
        {0.1, "0.1"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {DBL_MAX, "1.79769313486232E+308"},
        {std::numeric_limits<Double>::denorm_min(), "4.94065645841247E-324"},
        {-1e100, "-1E+100"},
        {1.5, "1.5"},
        // Exactly halfway between two fifteen-digit texts: the even last digit.
        {1234567890123455.0, "1.23456789012346E+15"},
        {1234567890123445.0, "1.23456789012344E+15"},
        {0.5, "0.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DoubleToText(c.value), c.text);
    }
}

// A result that truncates to zero must not keep its minus sign, or -0.5 would show as "-0".
TEST(FloatingToText, NeverWritesANegativeZero) {
    EXPECT_EQ(SingleToText(TruncateTowardZero(-0.5f)), "0");
    EXPECT_EQ(DoubleToText(TruncateTowardZero(-0.5)), "0");
}

// No calculation stores these, but writing never fails.
TEST(FloatingToText, WritesValuesThatAreNotNumbers) {
    EXPECT_EQ(SingleToText(std::numeric_limits<Single>::quiet_NaN()), "NaN");
    EXPECT_EQ(SingleToText(-std::numeric_limits<Single>::infinity()), "-Infinity");
    EXPECT_EQ(DoubleToText(std::numeric_limits<Double>::infinity()), "Infinity");
}

// Checks one written text against the rules of the layout and against glibc's "%.*e", which
// rounds the exact binary value to the digits asked for, ties to even.
void ExpectWrittenLike(Double value, const std::string& text, int digits) {
    char reference[64];
    // One digit stands before the point, hence digits - 1: 1234.5625 at seven digits gives
    // 1.234562e+03. The sign is left out here and put back by copysign below.
    std::snprintf(reference, sizeof reference, "%.*e", digits - 1, std::fabs(value));
    // Read from the rounded text so that a carry counts: 9999999999999995 at fifteen digits has
    // exponent 16, and the layout must follow that, not 15.
    const int exponent = std::atoi(std::strchr(reference, 'e') + 1);

    // Same decimal value: texts of at most 15 digits that differ read as different Doubles.
    ASSERT_EQ(std::strtod(text.c_str(), nullptr),
              std::copysign(std::strtod(reference, nullptr), value))
        << text << " against " << reference;

    std::string_view rest = text;
    if (rest.front() == '-') {
        ASSERT_TRUE(std::signbit(value)) << text;
        rest.remove_prefix(1);
    }
    // Without an 'E' this is npos, and substr then takes the whole rest as the mantissa.
    const std::size_t exponentAt = rest.find('E');
    const std::string_view mantissa = rest.substr(0, exponentAt);
    std::string significant;
    for (const char c : mantissa) {
        ASSERT_TRUE(c == '.' || (c >= '0' && c <= '9')) << text;
        if (c != '.') {
            significant += c;
        }
    }
    // Zeros at either end are not significant: 0.0001234568 leaves 1234568, which is seven digits.
    // If there are only zeros, this erase empties the string and the next one does nothing.
    significant.erase(0, significant.find_first_not_of('0'));
    significant.erase(significant.find_last_not_of('0') + 1);
    ASSERT_LE(static_cast<int>(significant.size()), digits) << text;
    // Trailing zeros after the point must be dropped, and the point with them: both "2.50" and
    // "2." fail.
    if (mantissa.find('.') != std::string_view::npos) {
        ASSERT_NE(mantissa.back(), '0') << text;
        ASSERT_NE(mantissa.back(), '.') << text;
    }

    // For seven digits the plain range is exponent -4 to 6, for fifteen it is -4 to 14.
    const bool plain = exponent >= -4 && exponent <= digits - 1;
    ASSERT_EQ(exponentAt == std::string_view::npos, plain) << text;
    if (plain) {
        // A leading zero may stand just before the point or be the whole text: 0.5 passes, 05 does
        // not.
        ASSERT_TRUE(mantissa.size() == 1 || mantissa[0] != '0' || mantissa[1] == '.') << text;
    } else {
        ASSERT_TRUE(mantissa.size() == 1 || mantissa[1] == '.') << text;
        ASSERT_NE(mantissa[0], '0') << text;
        const std::string_view exponentText = rest.substr(exponentAt + 1);
        ASSERT_TRUE(exponentText[0] == '+' || exponentText[0] == '-') << text;
        // A sign and at least two digits, as in E-05.
        ASSERT_GE(exponentText.size(), 3U) << text;
        ASSERT_EQ(std::atoi(std::string(exponentText).c_str()), exponent) << text;
    }
}

// Around every power of ten in the range of each layout change and carry, every value; and a
// stride over all finite bit patterns.
TEST(SingleToText, MatchesCorrectRoundingAndLayout) {
    std::vector<Single> values;
    for (int power = -7; power <= 9; ++power) {
        const auto start =
            grimhollow::testing::BitCast<std::int32_t>(static_cast<Single>(std::pow(10.0, power)));
        // Neighbouring positive Singles have consecutive bit patterns, so counting patterns visits
        // each of the 4097 values around the power without a gap.
        for (std::int32_t pattern = start - 2048; pattern <= start + 2048; ++pattern) {
            values.push_back(grimhollow::testing::BitCast<Single>(pattern));
        }
    }
    // Starts at the smallest subnormal and stops at FLT_MAX, whose pattern is 0x7f7fffff; the
    // patterns just above it are infinity and NaN.
    for (std::uint32_t pattern = 1; pattern <= 0x7f7fffff; pattern += 9973) {
        values.push_back(grimhollow::testing::BitCast<Single>(pattern));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Single value = i % 2 == 0 ? values[i] : -values[i];
        // A failed ASSERT ends only that call of ExpectWrittenLike, so the values after it are
        // still checked.
        ExpectWrittenLike(value, SingleToText(value), 7);
    }
}

TEST(DoubleToText, MatchesCorrectRoundingAndLayout) {
    std::vector<Double> values;
    for (int power = -7; power <= 17; ++power) {
        const auto start = grimhollow::testing::BitCast<std::int64_t>(std::pow(10.0, power));
        for (std::int64_t pattern = start - 1024; pattern <= start + 1024; ++pattern) {
            values.push_back(grimhollow::testing::BitCast<Double>(pattern));
        }
    }
    // The constant seed makes a failure repeatable. Drawing bit patterns instead of values spreads
    // the samples over all exponents; the upper bound is the pattern of DBL_MAX.
    std::mt19937_64 random(1618);
    std::uniform_int_distribution<std::uint64_t> finite(1, 0x7fefffffffffffff);
    for (int i = 0; i < 100000; ++i) {
        values.push_back(grimhollow::testing::BitCast<Double>(finite(random)));
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Double value = i % 2 == 0 ? values[i] : -values[i];
        ExpectWrittenLike(value, DoubleToText(value), 15);
    }
}

// Where Singles lie closer together than seven-digit texts (a leading part below 8.388608, as
// 2^23 / 10^6 is), every seven-digit text reads as a Single that is written as the same text.
TEST(SingleToText, SevenDigitTextsSurviveReadingAndWriting) {
    for (const int exponent : {-37, -20, -5, -4, -1, 0, 1, 6, 7, 20, 37}) {
        for (std::int32_t leading = 1000000; leading <= 8388607; leading += 97) {
            // The leading part has seven digits, so 6 is taken off the exponent: 1234567 with
            // exponent 0 becomes 1234567e-6, which is 1.234567.
            const std::string text = std::to_string(leading) + "e" + std::to_string(exponent - 6);
            const std::string written = SingleToText(TextToSingle(text));
            // Compared as numbers, because the two texts differ in layout even when they name the
            // same decimal.
            ASSERT_EQ(std::strtod(written.c_str(), nullptr), std::strtod(text.c_str(), nullptr))
                << text << " written as " << written;
        }
    }
}

TEST(IntegerToText, EveryIntegerWritesAndReadsBack) {
    // The counter is wider than the range it covers, so it can pass 32767 and end the loop.
    for (std::int32_t value = -32768; value <= 32767; ++value) {
        const auto integer = static_cast<Integer>(value);
        const std::string text = IntegerToText(integer);
        ASSERT_EQ(text, std::to_string(value));
        ASSERT_EQ(TextToInteger(text), integer);
    }
}

} // namespace
} // namespace grimhollow
