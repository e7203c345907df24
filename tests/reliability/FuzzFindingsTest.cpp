// What the fuzz targets found, one named row per finding, so that none comes back unseen.

#include "core/Conversions.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <string>

namespace grimhollow {
namespace {

struct WrittenPastTheRange {
    const char* finding;
    Double value;
    const char* text;
};

void PrintTo(const WrittenPastTheRange& row, std::ostream* out) {
    *out << row.finding;
}

// Rounded to 15 digits, the largest Doubles lie past the Double range: the text is right, and
// reading it back is an overflow, not the value.
class FuzzFindingLargestDouble : public ::testing::TestWithParam<WrittenPastTheRange> {};

TEST_P(FuzzFindingLargestDouble, WritesTheRoundedTextWhichReadsAsAnOverflow) {
    const WrittenPastTheRange& row = GetParam();
    EXPECT_EQ(DoubleToText(row.value), row.text);
    try {
        TextToDouble(row.text);
        ADD_FAILURE() << row.text << " read as a Double";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.cause(), CalculationError::Cause::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DoubleToText, FuzzFindingLargestDouble,
    ::testing::Values(
        WrittenPastTheRange{"largest", std::numeric_limits<Double>::max(), "1.79769313486232E+308"},
        WrittenPastTheRange{"largest negative", -std::numeric_limits<Double>::max(),
                            "-1.79769313486232E+308"},
        // The smallest Double that rounds up past the range at 15 digits.
        WrittenPastTheRange{"first past", 1.7976931348623151e308, "1.79769313486232E+308"}),
    [](const auto& info) {
        std::string name = info.param.finding;
        for (char& c : name) {
            c = c == ' ' ? '_' : c;
        }
        return name;
    });

TEST(FuzzFindingLargestDouble, TheDoubleBelowTheFirstPastReadsBack) {
    const Double below = std::nextafter(1.7976931348623151e308, 0.0);
    EXPECT_EQ(DoubleToText(below), "1.79769313486231E+308");
    EXPECT_EQ(TextToDouble(DoubleToText(below)), 1.79769313486231e308);
}

} // namespace
} // namespace grimhollow
