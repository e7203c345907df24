#include "calculators/MeleeDamage.h"

#include "tests/calculators/AnswerTable.h"

#include <gtest/gtest.h>

namespace grimhollow {
namespace {

using Case = AnswerRow<3>;

class MeleeDamageAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(MeleeDamageAnswers, ShowTheStrengthAndTheRoundedEndsOrTheErrorText) {
    ExpectAnswer(GetParam(), "The final damage that a character with strength of ",
                 &MeleeDamageAnswer);
}

// The shown part reads: strength, then " with this weapon will deal is  " (two blanks), the
// minimum, " - " and the maximum.
INSTANTIATE_TEST_SUITE_P(
    Table, MeleeDamageAnswers,
    ::testing::Values(Case{"100", "2", "10", "100 with this weapon will deal is  4 - 20"},
                      // 4.5 rounds to 4, 7.5 to 8.
                      Case{"50", "3", "5", "50 with this weapon will deal is  4 - 8"},
                      Case{"25", "2", "3", "25 with this weapon will deal is  2 - 4"},
                      Case{"0", "1", "1", "0 with this weapon will deal is  1 - 1"},
                      // Nothing tests the minimum against the maximum.
                      Case{"0", "10", "5", "0 with this weapon will deal is  10 - 5"},
                      // The minimum is read as the Integer 2, the maximum as the Single 2.5.
                      Case{"100", "2.5", "2.5", "100 with this weapon will deal is  4 - 5"},
                      Case{"150.5", "10", "20", "150.5 with this weapon will deal is  25 - 50"},
                      Case{"-100", "4", "6", "-100 with this weapon will deal is  0 - 0"},
                      Case{"1000", "3", "2978", "1000 with this weapon will deal is  33 - 32758"},
                      Case{"1000", "3", "2979", nullptr}, Case{"0", "1", "32767.5", nullptr},
                      Case{"0", "1", "32766.5", "0 with this weapon will deal is  1 - 32766"},
                      Case{"", "2", "10", nullptr}, Case{"100", "", "10", nullptr},
                      Case{"100", "2", "", nullptr},
                      // The factor is strength / 100 + 1, stepped in this order: 1.015 * 100 lies
                      // just below 101.5, and 1.1 * 55 just above 60.5.
                      Case{"1.5", "100", "100", "1.5 with this weapon will deal is  101 - 101"},
                      Case{"10", "55", "55", "10 with this weapon will deal is  61 - 61"},
                      // 2.5000001 read as a Single is exactly 2.5, which rounds to 2.
                      Case{"0", "1", "2.5000001", "0 with this weapon will deal is  1 - 2"},
                      // The strength is shown as read, in the Double's own text.
                      Case{"1,000", "3", "2978", "1000 with this weapon will deal is  33 - 32758"},
                      Case{" 0.1 ", "1", "1", "0.1 with this weapon will deal is  1 - 1"},
                      // A negative zero end is written as "0".
                      Case{"-100", "-4", "-6", "-100 with this weapon will deal is  0 - 0"},
                      Case{"-200", "-32767", "6", "-200 with this weapon will deal is  32767 - -6"},
                      Case{"0", "-32768", "-32768.5",
                           "0 with this weapon will deal is  -32768 - -32768"},
                      Case{"-200", "-32768", "6", nullptr},
                      // A finite end past 16 bits, and one past the Double range.
                      Case{"1E308", "1", "1", nullptr}, Case{"1.7E308", "0", "3E38", nullptr},
                      Case{"abc", "2", "10", nullptr}, Case{"100", "32768", "10", nullptr},
                      Case{"100", "2", "3.5E38", nullptr}, Case{"1E309", "2", "10", nullptr}));

TEST(FinalDamage, RoundsEachEndOnceAfterTheBonus) {
    const DamageRange range = FinalDamage({50.0, 3, 5.0f});
    EXPECT_EQ(range.minimum, 4);
    EXPECT_EQ(range.maximum, 8);
    // A zero minimum stays zero whatever the strength, as long as the factor is finite.
    EXPECT_EQ(FinalDamage({1E308, 0, 0.0f}).minimum, 0);
}

TEST(ReadWeaponInputs, ReadsEachBoxInItsOwnType) {
    const WeaponInputs inputs = ReadWeaponInputs("0.1", "3.5", "0.1");
    EXPECT_EQ(inputs.stat, 0.1);
    EXPECT_EQ(inputs.minimumDamage, 4);
    EXPECT_EQ(inputs.maximumDamage, 0.1f);
}

} // namespace
} // namespace grimhollow
