#include "calculators/AttackRating.h"

#include "tests/calculators/AnswerTable.h"

#include <gtest/gtest.h>

namespace grimhollow {
namespace {

using Case = AnswerRow<2>;

class AttackRatingAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(AttackRatingAnswers, ShowsTheWholeNumberOrTheErrorText) {
    ExpectAnswer(GetParam(), "Attack rating is: ", &AttackRatingAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AttackRatingAnswers,
    ::testing::Values(Case{"20", "0", "52"}, Case{"100", "50", "422"}, Case{"7", "0", "0"},
                      Case{"0", "0", "-28"}, Case{"25", "-3", "69"},
                      // A typed fraction is read half to even.
                      Case{"10.5", "0", "12"}, Case{"11.5", "0", "20"},
                      // The ends of the range, and one past them at each of the three steps:
                      // 8192 with -32768 and -8186 with 32767 would end in range if computed wide.
                      Case{"8191", "31", "32767"}, Case{"8191", "32", nullptr},
                      Case{"8192", "0", nullptr}, Case{"8192", "-32768", nullptr},
                      Case{"-8185", "0", "-32768"}, Case{"-8186", "0", nullptr},
                      Case{"-8186", "32767", nullptr}, Case{"", "0", nullptr},
                      Case{"20", "", nullptr}, Case{"40000", "0", nullptr},
                      Case{"20", "abc", nullptr}));

} // namespace
} // namespace grimhollow
