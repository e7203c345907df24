/*
 * Checks the conversions that start from a Double or Single instead of text. RoundToInteger must
 * round halves to even, report Overflow when the rounded result leaves -32768 to 32767, and report
 * FloatingFault for values that are not finite. TruncateTowardZero must drop the fraction while
 * keeping the sign and the argument's type. Tables hold the edge cases, and a sweep in quarters
 * compares RoundToInteger with the C library.
 */
#include "core/Conversions.h"
#include "tests/core/ExpectCalculationError.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace grimhollow {
namespace {

using Cause = CalculationError::Cause;

constexpr Double kInfinity = std::numeric_limits<Double>::infinity();

TEST(RoundToInteger, RoundsHalfToEvenWithinRange) {
    // 0.49999999999999994 is the largest Double below one half; adding 0.5 and cutting off the
    // fraction would wrongly give 1, because the sum rounds to 1.0. The range is judged after
    // rounding, so -32768.5 fits but the next Double below it does not.
    const struct {
        Double value;
        std::optional<Integer> result; // nullopt: overflow
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {0.49999999999999994, 0},
        {2.5000000000000004, 3},
        {32767.4, 32767},
        {32767.5, std::nullopt},
        {-32768.5, -32768},
        {std::nextafter(-32768.5, -kInfinity), std::nullopt},
        {-32769, std::nullopt},
        {1e300, std::nullopt},
        {-1e300, std::nullopt},
        {std::numeric_limits<Double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        if (c.result) {
            EXPECT_EQ(RoundToInteger(c.value), *c.result);
        } else {
            ExpectCalculationError([&] { RoundToInteger(c.value); }, Cause::Overflow);
        }
    }
}

TEST(RoundToInteger, FailsOnNotANumberAndInfinities) {
    for (const Double value : {std::numeric_limits<Double>::quiet_NaN(), kInfinity, -kInfinity}) {
        SCOPED_TRACE(value);
        ExpectCalculationError([&] { RoundToInteger(value); }, Cause::FloatingFault);
    }
}

// Every quarter across the whole range and just past it, and the neighbours of every half,
// against the C library's rounding to nearest even.
TEST(RoundToInteger, AgreesWithNearestEvenEverywhere) {
    // nearbyint follows the current rounding mode, so the expected values hold only in this one.
    ASSERT_EQ(std::fegetround(), FE_TONEAREST);
    // The ASSERT returns from the lambda alone, so the sweep goes on after a mismatch.
    const auto check = [](Double value) {
        const Double expected = std::nearbyint(value);
        if (expected >= -32768 && expected <= 32767) {
            ASSERT_EQ(RoundToInteger(value), static_cast<std::int32_t>(expected)) << value;
        } else {
            ExpectCalculationError([&] { RoundToInteger(value); }, Cause::Overflow);
        }
    };
    for (std::int32_t quarters = -4 * 32770; quarters <= 4 * 32770; ++quarters) {
        // Dividing by four is exact in binary, so ties are true ties.
        const Double value = quarters / 4.0;
        check(value);
        if (quarters % 2 != 0) {
            check(std::nextafter(value, -kInfinity));
            check(std::nextafter(value, kInfinity));
        }
    }
}

TEST(TruncateTowardZero, DropsTheFractionAndKeepsTheType) {
    const struct {
        Double value;
        Double result;
    } cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.5, 0}, {-0.5, -0.0}, {7, 7}, {1e300, 1e300}, {-123456.75, -123456},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const Double truncated = TruncateTowardZero(c.value);
        EXPECT_EQ(truncated, c.result);
        // -0.5 must become -0.0, which the comparison above cannot tell from 0.0.
        EXPECT_EQ(std::signbit(truncated), std::signbit(c.result));

        const Single singleTruncated = TruncateTowardZero(static_cast<Single>(c.value));
        // A result widened to Double would still compare equal below, so the type is checked at
        // compile time.
        static_assert(std::is_same_v<decltype(TruncateTowardZero(Single{})), Single>);
        EXPECT_EQ(singleTruncated, static_cast<Single>(c.result));
        EXPECT_EQ(std::signbit(singleTruncated), std::signbit(c.result));
    }
}

} // namespace
} // namespace grimhollow
