/*
 * Checks the 16-bit add, subtract and multiply against the same operations done in 32 bits, and
 * the two floating stores against values at the ends of their ranges. ExpectLikeExact decides from
 * the exact result whether a value or an Overflow error is due; the boundary, grid and random
 * tests all feed it pairs. Hand-written cases stand beside them, so the checks do not rest on that
 * comparison alone. The floating stores report FloatingFault instead of Overflow.
 */
#include "core/CheckedArithmetic.h"

#include "tests/core/ExpectCalculationError.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <random>
#include <vector>

namespace grimhollow {
namespace {

using Cause = CalculationError::Cause;

constexpr Double kInfinity = std::numeric_limits<Double>::infinity();

// The limits are 32-bit so that loops up to kHighest can step past it and end, and so that edges
// such as kLowest - a do not wrap.
constexpr std::int32_t kLowest = -32768;
constexpr std::int32_t kHighest = 32767;

// Pairs a checked operation with its exact counterpart. 32 bits are enough for the exact side: the
// largest magnitude, -32768 * -32768, is 2^30.
struct Operation {
    const char* name;
    Integer (*checked)(Integer, Integer);
    std::function<std::int32_t(std::int32_t, std::int32_t)> exact;
};

const Operation kOperations[] = {
    {"add", CheckedAdd, std::plus<>()},
    {"subtract", CheckedSubtract, std::minus<>()},
    {"multiply", CheckedMultiply, std::multiplies<>()},
};

// Both operands must already lie in the Integer range, or the casts would change them and the two
// sides would work on different numbers.
void ExpectLikeExact(const Operation& operation, std::int32_t a, std::int32_t b) {
    const std::int32_t exact = operation.exact(a, b);
    const auto x = static_cast<Integer>(a);
    const auto y = static_cast<Integer>(b);
    if (exact >= kLowest && exact <= kHighest) {
        ASSERT_EQ(operation.checked(x, y), exact) << a << " " << operation.name << " " << b;
    } else {
        ExpectCalculationError([&] { operation.checked(x, y); }, Cause::Overflow);
    }
}

// Drops edges that are no Integer themselves. For a = 100 in an addition, the low edge is -32768 -
// 100 = -32868, which cannot be an operand.
void AddIfInRange(std::vector<std::int32_t>& values, std::int32_t value) {
    if (value >= kLowest && value <= kHighest) {
        values.push_back(value);
    }
}

TEST(CheckedArithmetic, OverflowFailsInsteadOfWrapping) {
    // Several rows sit right at a limit: 181 * 181 = 32761 fits while 182 * 181 = 32942 does not,
    // and -32768 * -1 = 32768 is one too many.
    const struct {
        Integer (*operation)(Integer, Integer);
        Integer a;
        Integer b;
        std::optional<Integer> result; // nullopt: overflow
    } cases[] = {
        {CheckedMultiply, 8192, 4, std::nullopt},
        {CheckedSubtract, -32768, 1, std::nullopt},
        {CheckedAdd, 32767, 1, std::nullopt},
        {CheckedMultiply, -32768, -1, std::nullopt},
        {CheckedSubtract, 0, -32768, std::nullopt},
        {CheckedMultiply, 182, 181, std::nullopt},
        {CheckedAdd, -32768, -32768, std::nullopt},
        {CheckedSubtract, 32767, -32768, std::nullopt},
        {CheckedMultiply, 32767, 32767, std::nullopt},
        {CheckedMultiply, -32768, -32768, std::nullopt},
        {CheckedMultiply, -32768, 1, -32768},
        {CheckedMultiply, -16384, 2, -32768},
        {CheckedMultiply, 181, 181, 32761},
        {CheckedMultiply, -32768, 0, 0},
        {CheckedSubtract, -1, 32767, -32768},
        {CheckedSubtract, -32768, -32768, 0},
        {CheckedAdd, 32767, -32768, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << ", " << c.b);
        if (c.result) {
            EXPECT_EQ(c.operation(c.a, c.b), *c.result);
        } else {
            ExpectCalculationError([&] { c.operation(c.a, c.b); }, Cause::Overflow);
        }
    }
}

// Every Integer a, in either operand place, against the operands b at which the exact result
// crosses either end of the range (the last b that fits and the first that does not, from each
// side), and against 0, 1, -1, 2 and -2.
TEST(CheckedArithmetic, MatchesExactArithmeticOnEveryBoundary) {
    for (std::int32_t a = kLowest; a <= kHighest; ++a) {
        for (const Operation& operation : kOperations) {
            std::vector<std::int32_t> partners = {0, 1, -1, 2, -2};
            if (operation.checked == CheckedAdd) {
                for (const std::int32_t edge : {kHighest - a, kLowest - a}) {
                    for (const std::int32_t step : {-1, 0, 1}) {
                        AddIfInRange(partners, edge + step);
                    }
                }
            } else if (operation.checked == CheckedSubtract) {
                // a - b reaches an end of the range where b is a minus that end.
                for (const std::int32_t edge : {a - kHighest, a - kLowest}) {
                    for (const std::int32_t step : {-1, 0, 1}) {
                        AddIfInRange(partners, edge + step);
                    }
                }
            } else if (a != 0) {
                // Division cuts toward zero, so the crossing lies within one step of the quotient.
                // For a = 3, 32767 / 3 is 10922: 3 * 10922 = 32766 fits and 3 * 10923 = 32769
                // overflows.
                for (const std::int32_t edge : {kHighest / a, kLowest / a}) {
                    for (const std::int32_t step : {-1, 0, 1}) {
                        AddIfInRange(partners, edge + step);
                    }
                }
            }
            for (const std::int32_t b : partners) {
                ExpectLikeExact(operation, a, b);
                // The swapped order matters most for subtraction, where it gives a different
                // result.
                ExpectLikeExact(operation, b, a);
            }
        }
    }
}

// Every 251st pair of the whole square, and random pairs, a half of them with a small operand.
TEST(CheckedArithmetic, MatchesExactArithmeticOnAGridAndRandomPairs) {
    for (std::int32_t a = kLowest; a <= kHighest; a += 251) {
        // The offset of 7 keeps a and b from ever being equal on this grid, as 7 is no multiple of
        // 251.
        for (std::int32_t b = kLowest + 7; b <= kHighest; b += 251) {
            for (const Operation& operation : kOperations) {
                ExpectLikeExact(operation, a, b);
            }
        }
    }
    // The fixed seed makes a failing pair come up again on the next run.
    std::mt19937 random(16);
    std::uniform_int_distribution<std::int32_t> any(kLowest, kHighest);
    // Products of two operands from the whole range mostly overflow. The small operand brings in
    // more that fit.
    std::uniform_int_distribution<std::int32_t> small(-300, 300);
    for (int i = 0; i < 100000; ++i) {
        const std::int32_t a = any(random);
        const std::int32_t b = i % 2 == 0 ? any(random) : small(random);
        for (const Operation& operation : kOperations) {
            ExpectLikeExact(operation, a, b);
        }
    }
}

TEST(StoreAsSingle, RoundsToNearestAndFailsOnFaults) {
    // Halfway between the largest Single and 2^128: from here on the rounded value overflows.
    const Double overflowStart = Double{FLT_MAX} + 0x1p103;
    EXPECT_EQ(StoreAsSingle(1.5), 1.5f);
    EXPECT_EQ(StoreAsSingle(1.0 / 3.0), 1.0f / 3.0f);
    // 1 + 2^-24 lies halfway between two Singles and goes to the even one, 1. The next line adds
    // the last bit of the Double, which tips it upward.
    EXPECT_EQ(StoreAsSingle(1.0 + 0x1p-24), 1.0f);
    EXPECT_EQ(StoreAsSingle(1.0 + 0x1p-24 + 0x1p-52), 1.0f + 0x1p-23f);
    EXPECT_EQ(StoreAsSingle(FLT_MAX), FLT_MAX);
    EXPECT_EQ(StoreAsSingle(std::nextafter(overflowStart, 0.0)), FLT_MAX);
    EXPECT_EQ(StoreAsSingle(-std::nextafter(overflowStart, 0.0)), -FLT_MAX);
    // Underflow is not a fault: the value becomes zero and keeps its sign. The next line uses
    // signbit because 0.0f and -0.0f compare equal.
    EXPECT_EQ(StoreAsSingle(1e-50), 0.0f);
    EXPECT_TRUE(std::signbit(StoreAsSingle(-1e-50)));
    EXPECT_EQ(StoreAsSingle(0x1p-149), std::numeric_limits<Single>::denorm_min());

    // overflowStart itself fails, since the tie rounds away from FLT_MAX, while the Double just
    // below it was stored as FLT_MAX above.
    const Double faults[] = {
        overflowStart, -overflowStart, DBL_MAX, 1e39, std::numeric_limits<Double>::quiet_NaN(),
        kInfinity,     -kInfinity,
    };
    for (const Double value : faults) {
        SCOPED_TRACE(value);
        ExpectCalculationError([&] { StoreAsSingle(value); }, Cause::FloatingFault);
    }
}

TEST(StoreAsDouble, KeepsFiniteValuesAndFailsOnFaults) {
    for (const Double value : {0.0, -0.0, 1.0 / 3.0, DBL_MAX, -DBL_MAX, 0x1p-1074}) {
        EXPECT_EQ(StoreAsDouble(value), value);
    }
    // Dividing by this variable produces both infinities and a NaN at run time or in folding, and
    // DBL_MAX * 2 overflows to infinity.
    const Double zero = 0.0;
    for (const Double value : {1.0 / zero, -1.0 / zero, zero / zero, DBL_MAX * 2}) {
        SCOPED_TRACE(value);
        ExpectCalculationError([&] { StoreAsDouble(value); }, Cause::FloatingFault);
    }
}

} // namespace
} // namespace grimhollow
