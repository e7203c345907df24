// Texts beside the halfway points of the three readers, where a reader that rounds through a
// Double first, or stops at the digits a Double holds, goes the wrong way. Each expectation is
// the neighbour on the text's side of the point, known from how the text was built; the exact
// reference must agree with it before the program is judged by it.

#include "core/Conversions.h"
#include "tests/core/ExpectCalculationError.h"
#include "tests/halfway/HalfwayTexts.h"
#include "tests/reference/ExactNumbers.h"
#include "tests/support/BitCast.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow {
namespace {

using namespace halfway;

constexpr Double kOverflow = std::numeric_limits<Double>::infinity();

enum class Kind { Single, Double, Integer };

// Every reader's value widens to a Double exactly, with the sign of a zero.
Double Read(Kind kind, std::string_view text) {
    switch (kind) {
    case Kind::Single:
        return TextToSingle(text);
    case Kind::Double:
        return TextToDouble(text);
    case Kind::Integer:
        break;
    }
    return TextToInteger(text);
}

// The value a correct reader gives, kOverflow where it fails: past the format's range, or
// outside 16 bits.
Double Fitted(Kind kind, Double value) {
    const bool fits =
        std::isfinite(value) && (kind != Kind::Integer || (value >= -32768 && value <= 32767));
    return fits ? value : kOverflow;
}

// The exact reference's reading of a floating text, in the same terms (the sign of a zero aside).
Double ReferenceReading(Kind kind, std::string_view text) {
    const std::optional<mpq_class> value = reference::RoundToFormat(
        reference::ReadExact(text)->value,
        kind == Kind::Single ? reference::kBinary32 : reference::kBinary64);
    return value ? value->get_d() : kOverflow;
}

void ExpectReading(Kind kind, std::string_view text, Double expected) {
    if (Fitted(kind, expected) == kOverflow) {
        ExpectCalculationError([&] { Read(kind, text); }, CalculationError::Cause::Overflow);
        return;
    }
    const Double value = Read(kind, text);
    if (kind == Kind::Integer) {
        EXPECT_EQ(value, expected);
    } else {
        // Bits, so that the sign of a zero counts.
        EXPECT_EQ(grimhollow::testing::BitCast<std::uint64_t>(value),
                  grimhollow::testing::BitCast<std::uint64_t>(expected))
            << std::hexfloat << value << " instead of " << expected;
    }
}

// The construction's expectation for a floating text, once the reference agrees with it.
void ExpectBuiltReading(Kind kind, const HalfwayPoint& point, const TextShape& shape) {
    const HalfwayText written = WriteBeside(point.point, shape);
    SCOPED_TRACE(written.text);
    const Double expected = ExpectedReading(point, shape, written.side);
    ASSERT_EQ(ReferenceReading(kind, written.text), Fitted(kind, expected))
        << "the reference reads the text otherwise than it was built";
    ExpectReading(kind, written.text, expected);
}

struct NamedText {
    const char* name;
    Kind kind;
    std::string_view text;
    Double expected;
};

void PrintTo(const NamedText& row, std::ostream* out) {
    *out << row.name << ": " << row.text;
}

class HalfwayNamedText : public ::testing::TestWithParam<NamedText> {};

TEST_P(HalfwayNamedText, ReadsAsTheNeighbourOnItsSide) {
    ExpectReading(GetParam().kind, GetParam().text, GetParam().expected);
}

// The short texts here read, as Doubles, as the halfway point itself, which then rounds to the
// even neighbour: the wrong one.
INSTANTIATE_TEST_SUITE_P(
    Single, HalfwayNamedText,
    ::testing::Values(
        NamedText{"a short text just above the point", Kind::Single, "45.44693183898926",
                  0x1.6b9352p+5f},
        NamedText{"a short text just below the point", Kind::Single, "30.35819911956787",
                  0x1.e5bb2ep+4f},
        NamedText{"15 digits just above the point", Kind::Single, "0.331875815987587",
                  0x1.53d742p-2f},
        NamedText{"just below the point past the largest Single", Kind::Single,
                  "3.4028235677973366e38", FLT_MAX},
        NamedText{"just above the point past the largest Single", Kind::Single,
                  "-3.4028235677973367e38", kOverflow},
        NamedText{"just below the point above zero", Kind::Single, "-7.006492321624085e-46", -0.0f},
        NamedText{"just above the point above zero", Kind::Single, "7.006492321624086e-46",
                  std::numeric_limits<Single>::denorm_min()},
        NamedText{"a whole point, to even", Kind::Single, "16777217", 16777216.0f},
        NamedText{"a whole point cut up, grouped", Kind::Single, "16,777,217.000000001",
                  16777218.0f},
        // 1 + 2^-24 + 2^-60 and 1 + 2^-23 + 2^-24 - 2^-60: as Doubles, exactly the points.
        NamedText{"2^-60 above the point", Kind::Single,
                  "1.000000059604644776257986737988403547205962240695953369140625",
                  1.0f + 0x1p-23f},
        NamedText{"2^-60 below the point", Kind::Single,
                  "1.000000178813934325304513262011596452794037759304046630859375",
                  1.0f + 0x1p-23f}));

INSTANTIATE_TEST_SUITE_P(
    Double, HalfwayNamedText,
    ::testing::Values(NamedText{"a whole point, to even", Kind::Double, "9007199254740993", 0x1p53},
                      NamedText{"a whole point nudged up", Kind::Double,
                                "9007199254740993.0000000000000000001", 0x1p53 + 2},
                      NamedText{"just below a whole point, grouped", Kind::Double,
                                "9,007,199,254,740,992.99999999999999999", 0x1p53},
                      NamedText{"the exact point above one, to even", Kind::Double,
                                "1.00000000000000011102230246251565404236316680908203125", 1.0},
                      NamedText{"the exact point in exponent form, negative", Kind::Double,
                                "-0.000100000000000000011102230246251565404236316680908203125e4",
                                -1.0},
                      NamedText{"a nudge past the 19th digit decides", Kind::Double,
                                "1.0000000000000001110223024625156540423631668090820312500001",
                                1.0 + 0x1p-52}));

constexpr std::array<std::string_view, 3> kSigns{"", "-", "+"};

int Pick(std::mt19937_64& random, int lowest, int highest) {
    return std::uniform_int_distribution<int>(lowest, highest)(random);
}

// Mostly plain texts without blanks, as players type them.
TextShape RandomShape(std::mt19937_64& random, Digits digits, int count, std::string_view sign) {
    TextShape shape;
    shape.digits = digits;
    shape.count = count;
    const int notation = Pick(random, 0, 5);
    shape.notation = notation < 3   ? Notation::Plain
                     : notation < 4 ? Notation::Grouped
                                    : Notation::Exponent;
    shape.groupSize = Pick(random, 0, 3) == 0 ? Pick(random, 1, 4) : 3;
    shape.pointAfter = Pick(random, -6, 20);
    shape.sign = sign;
    shape.blanksBefore = Pick(random, 0, 3) == 0 ? Pick(random, 1, 2) : 0;
    shape.blanksAfter = Pick(random, 0, 3) == 0 ? Pick(random, 1, 2) : 0;
    return shape;
}

// Each count of digits from the fewest to the most, cut, cut up or rounded, and the exact
// digits as they are and nudged both ways in a far digit.
std::vector<TextShape> ShapesBeside(std::mt19937_64& random, int fewest, int most) {
    constexpr std::array<Digits, 3> kShortened{Digits::Rounded, Digits::Cut, Digits::CutUp};
    std::vector<TextShape> shapes;
    const auto sign = [&] { return kSigns[static_cast<std::size_t>(Pick(random, 0, 2))]; };
    for (int count = fewest; count <= most; ++count) {
        shapes.push_back(RandomShape(
            random, kShortened[static_cast<std::size_t>(Pick(random, 0, 2))], count, sign()));
    }
    shapes.push_back(RandomShape(random, Digits::Exact, 0, sign()));
    shapes.push_back(RandomShape(random, Digits::NudgedUp, Pick(random, 1, 30), sign()));
    shapes.push_back(RandomShape(random, Digits::NudgedDown, Pick(random, 1, 30), sign()));
    return shapes;
}

struct FloatingFormat {
    const char* name;
    Kind kind;
    std::array<std::uint64_t, 8> edges; // the smallest, the binade edges, the largest
    std::uint64_t largest;
    std::uint64_t typedLowest; // the magnitudes players type, 1e-5 to 1e15
    std::uint64_t typedHighest;
    int fewestDigits;
    int mostDigits;
};

void PrintTo(const FloatingFormat& format, std::ostream* out) {
    *out << format.name;
}

constexpr FloatingFormat kSingleFormat{
    "Single",
    Kind::Single,
    {0, 1, 0x007fffff, 0x00800000, 0x3f7fffff, 0x3f800000, 0x7f7ffffe, 0x7f7fffff},
    0x7f7fffff,
    grimhollow::testing::BitCast<std::uint32_t>(1e-5f),
    grimhollow::testing::BitCast<std::uint32_t>(1e15f),
    kFewestSingleDigits,
    30};

constexpr FloatingFormat kDoubleFormat{"Double",
                                       Kind::Double,
                                       {0, 1, 0x000fffffffffffff, 0x0010000000000000,
                                        0x3fefffffffffffff, 0x3ff0000000000000, 0x7feffffffffffffe,
                                        0x7fefffffffffffff},
                                       0x7fefffffffffffff,
                                       grimhollow::testing::BitCast<std::uint64_t>(1e-5),
                                       grimhollow::testing::BitCast<std::uint64_t>(1e15),
                                       kFewestDoubleDigits,
                                       40};

class HalfwayPoints : public ::testing::TestWithParam<FloatingFormat> {};

TEST_P(HalfwayPoints, TextsBesideThemReadAsTheNeighbourOnTheirSide) {
    const FloatingFormat& format = GetParam();
    std::mt19937_64 random(1729);
    std::vector<std::uint64_t> patterns(format.edges.begin(), format.edges.end());
    for (int i = 0; i < 400; ++i) {
        const bool typed = i % 4 != 0;
        patterns.push_back(std::uniform_int_distribution<std::uint64_t>(
            typed ? format.typedLowest : 0, typed ? format.typedHighest : format.largest)(random));
    }
    for (const std::uint64_t pattern : patterns) {
        const HalfwayPoint point = format.kind == Kind::Single
                                       ? SingleHalfway(static_cast<std::uint32_t>(pattern))
                                       : DoubleHalfway(pattern);
        for (const TextShape& shape :
             ShapesBeside(random, format.fewestDigits, format.mostDigits)) {
            ExpectBuiltReading(format.kind, point, shape);
            if (HasFailure()) {
                return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, HalfwayPoints, ::testing::Values(kSingleFormat, kDoubleFormat));

// Every n + 1/2 from -32769 + 1/2 to 32767 + 1/2, exactly and nudged both ways by 10^-16 to
// 10^-40, past what a Double holds. Whole and half, these need no reference.
TEST(TextToInteger, EveryHalfAndItsNeighboursRoundExactly) {
    std::mt19937_64 random(1414);
    for (long whole = -32769; whole <= 32767; ++whole) {
        const HalfwayPoint point = IntegerHalfway(whole < 0 ? -whole - 1 : whole);
        const std::string_view sign = whole < 0 ? "-" : Pick(random, 0, 1) == 0 ? "" : "+";
        for (const Digits digits : {Digits::Exact, Digits::NudgedUp, Digits::NudgedDown}) {
            const TextShape shape = RandomShape(random, digits, Pick(random, 15, 39), sign);
            const HalfwayText written = WriteBeside(point.point, shape);
            SCOPED_TRACE(written.text);
            ExpectReading(Kind::Integer, written.text, ExpectedReading(point, shape, written.side));
            if (HasFailure()) {
                return;
            }
        }
    }
}

} // namespace
} // namespace grimhollow
