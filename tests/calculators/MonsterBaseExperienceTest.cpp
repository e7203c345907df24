/*
 * Checks the monster experience calculator at two levels. The table sends typed texts through
 * MonsterBaseExperienceAnswer and compares the shown text, and the last test calls
 * MonsterExperience directly to see the Single before its fraction is cut.
 */
#include "calculators/MonsterBaseExperience.h"

#include "tests/calculators/AnswerTable.h"

#include <gtest/gtest.h>

namespace grimhollow {
namespace {

using Case = AnswerRow<2>;

class MonsterBaseExperienceAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(MonsterBaseExperienceAnswers, ShowsTheCutSingleOrTheErrorText) {
    ExpectAnswer(GetParam(), "Monster's Base Experience is: ", &MonsterBaseExperienceAnswer);
}

// The expected numbers equal x * (2n + 1) / 3 cut toward zero: 100 with 4 gives 900 / 3 = 300, and
// -100 with 2 gives -166.67, shown as -166. A nullptr row expects the error text. That holds for
// 100 with -32768 too, although -2184500 would fit a Single.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterBaseExperienceAnswers,
    ::testing::Values(Case{"100", "1", "100"}, Case{"100", "2", "166"}, Case{"100", "4", "300"},
                      Case{"100", "8", "566"}, Case{"1000", "8", "5666"}, Case{"600", "3", "1400"},
                      Case{"2500", "6", "10833"},
                      // The double sum is 499.99999999999994; stored as a Single it is exactly 500.
                      Case{"100", "7", "500"}, Case{"25", "7", "125"},
                      // 2.1 stored as a Single lies just below 2.1.
                      Case{"0.9", "3", "2"}, Case{"100", "0", "33"}, Case{"100", "-1", "-33"},
                      Case{"-100", "2", "-166"}, Case{"-0.5", "1", "0"},
                      Case{"1", "32767", "21845"}, Case{"10000000", "2", "1.666667E+07"},
                      Case{"1E-50", "1", "0"}, Case{"100", "2.5", "166"},
                      Case{"17,270,791", "1", "1.727079E+07"}, Case{"100", "-32768", nullptr},
                      Case{"1E+38", "8", nullptr}, Case{"1E+39", "1", nullptr},
                      Case{"", "2", nullptr}, Case{"100", "", nullptr}, Case{"abc", "2", nullptr},
                      Case{"100", "two", nullptr}, Case{"100", "32768", nullptr}));

TEST(MonsterExperience, IsStoredAsTheNearestSingleBeforeTheCut) {
    EXPECT_EQ(MonsterExperience(100.0, 7), 500.0f);
    // The fraction is still there, so the cut happens after this call.
    EXPECT_EQ(MonsterExperience(100.0, 2), 166.666672f);
    // The largest Single survives; just past its rounding range is an overflow.
    EXPECT_EQ(MonsterExperience(3.4028234663852886e38, 1), 3.4028234663852886e38f);
    // This is the halfway point above the largest Single, where a tie already overflows.
    EXPECT_THROW(MonsterExperience(3.4028235677973366e38, 1), CalculationError);
}

} // namespace
} // namespace grimhollow
