#include "calculators/ManaRegeneration.h"

#include "tests/calculators/AnswerTable.h"

#include <gtest/gtest.h>

namespace grimhollow {
namespace {

using Case = AnswerRow<2>;

class ManaRegenerationAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(ManaRegenerationAnswers, ShowsSevenDigitsWithoutABonusAndFifteenWithOne) {
    ExpectAnswer(GetParam(), "Mana Regeneration/second is: ", &ManaRegenerationAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ManaRegenerationAnswers,
    ::testing::Values(Case{"124", "0", "1"}, Case{"186", "0", "1.5"}, Case{"200", "0", "1.612903"},
                      Case{"500", "0", "4.032258"}, Case{"32767", "0", "264.25"},
                      Case{"0", "0", "0"}, Case{"-124", "0", "-1"}, Case{"124", "50", "1.5"},
                      Case{"248", "10", "2.2"},
                      // The bonus raises the Single, so its rounding shows in the 15 digits.
                      Case{"200", "100", "3.22580647468567"}, Case{"500", "25", "5.04032254219055"},
                      Case{"250", "20", "2.41935482025146"}, Case{"32767", "100", "528.5"},
                      Case{"0", "10", "0"}, Case{"124", "-100", "0"},
                      // A product of zero and a negative factor is shown without a sign.
                      Case{"0", "-200", "0"}, Case{"-124", "-100", "0"},
                      // A bonus is told by the Integer read, not by the text.
                      Case{"200", "0.5", "1.612903"}, Case{"200", "1.5", "1.64516130208969"},
                      Case{"", "0", nullptr}, Case{"200", "", nullptr}, Case{"40000", "0", nullptr},
                      Case{"200", "40000", nullptr}));

TEST(ManaRegeneration, IsRoundedToASingleBeforeTheBonus) {
    EXPECT_EQ(ManaPerSecond(200), 1.61290323734283447265625f);
    EXPECT_EQ(ManaWithBonus(ManaPerSecond(200), 100), 2.0 * 1.61290323734283447265625);
}

} // namespace
} // namespace grimhollow
