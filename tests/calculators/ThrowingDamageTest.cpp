#include "calculators/ThrowingDamage.h"

#include "tests/calculators/AnswerTable.h"

#include <gtest/gtest.h>

namespace grimhollow {
namespace {

using Case = AnswerRow<3>;

class ThrowingDamageAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(ThrowingDamageAnswers, ShowTheRoundedEndsOrTheErrorText) {
    // Two blanks after "is", and the dexterity is not repeated.
    ExpectAnswer(GetParam(), "The final damage that your character with this weapon will deal is  ",
                 &ThrowingDamageAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThrowingDamageAnswers,
    ::testing::Values(Case{"100", "2", "10", "4 - 20"},
                      // 4.5 rounds to 4, 7.5 to 8.
                      Case{"50", "3", "5", "4 - 8"}, Case{"25", "2", "3", "2 - 4"},
                      Case{"0", "10", "5", "10 - 5"},
                      // The minimum is read as the Integer 2, the maximum as the Single 2.5.
                      Case{"100", "2.5", "2.5", "4 - 5"}, Case{"150.5", "10", "20", "25 - 50"},
                      Case{"-100", "4", "6", "0 - 0"}, Case{"1000", "3", "2978", "33 - 32758"},
                      Case{"1000", "3", "2979", nullptr}, Case{"", "", "", nullptr},
                      Case{"1.5", "100", "100", "101 - 101"}, Case{"0", "1", "2.5000001", "1 - 2"},
                      Case{"abc", "2", "10", nullptr}, Case{"100", "2.5.", "10", nullptr},
                      Case{"1.7E308", "0", "3E38", nullptr}));

} // namespace
} // namespace grimhollow
