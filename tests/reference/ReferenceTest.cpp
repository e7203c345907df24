// The reference must itself be right before anything is judged by it: its rounding agrees with
// the C library's correctly rounded readers, and its answers with the documented examples.

#include "tests/reference/ExactNumbers.h"
#include "tests/reference/ReferenceAnswers.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>

namespace grimhollow::reference {
namespace {

// get_d cuts towards zero instead of rounding, so values must go through RoundToFormat before they
// come here.
double AsDouble(const mpq_class& value) {
    return value.get_d(); // exact for a value that is a Double
}

TEST(ReferenceRounding, AgreesWithTheCLibraryOnRandomTexts) {
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 2 ? "-" : "";
        // One to 25 digits with exponents from -350 to 349 reach overflow, subnormals and
        // underflow to zero in both formats, yet stay inside the 400 limit of ReadExact, so the
        // true value is what gets rounded.
        for (int digits = 1 + int(random() % 25); digits > 0; --digits) {
            text += char('0' + random() % 10);
        }
        text += 'e';
        text += std::to_string(int(random() % 700) - 350);
        SCOPED_TRACE(text);
        const std::optional<ExactNumber> exact = ReadExact(text);
        ASSERT_TRUE(exact);
        const double expected64 = std::strtod(text.c_str(), nullptr);
        const std::optional<mpq_class> rounded64 = RoundToFormat(exact->value, kBinary64);
        // strtod returns an infinity on overflow, which must match an empty result here. Underflow
        // gives zero on both sides, and a negative zero compares equal to the unsigned one.
        ASSERT_EQ(rounded64.has_value(), std::isfinite(expected64));
        if (rounded64) {
            EXPECT_EQ(AsDouble(*rounded64), expected64);
        }
        // Read from the text again, not narrowed from the Double: rounding twice could give a
        // different single.
        const float expected32 = std::strtof(text.c_str(), nullptr);
        const std::optional<mpq_class> rounded32 = RoundToFormat(exact->value, kBinary32);
        ASSERT_EQ(rounded32.has_value(), std::isfinite(expected32));
        if (rounded32) {
            // The cast loses nothing, because the value has already been rounded to a single.
            EXPECT_EQ(static_cast<float>(AsDouble(*rounded32)), expected32);
        }
    }
}

TEST(ReferenceRounding, FollowsTheReadingAndWritingRules) {
    EXPECT_EQ(RoundToInteger16(ReadExact("2.5")->value), 2);
    // The magnitude 32768.5 is a tie that goes to the even 32768, which is in range only with the
    // minus sign; 32767.5 below goes to 32768 as well and is refused.
    EXPECT_EQ(RoundToInteger16(ReadExact("-32768.5")->value), -32768);
    EXPECT_EQ(RoundToInteger16(ReadExact("32767.5")->value), std::nullopt);
    // The tiny excess would vanish in a Double, leaving a tie that gives 2; the exact value is
    // above one half and gives 3.
    EXPECT_EQ(RoundToInteger16(ReadExact("2.50000000000000000000001")->value), 3);
    EXPECT_EQ(ReadExact("17,270,791")->value, 17270791);
    EXPECT_EQ(ReadExact("1,,2"), std::nullopt);
    EXPECT_EQ(RoundToFormat(ReadExact("1e99999999999999999999")->value, kBinary64), std::nullopt);
    EXPECT_EQ(RoundToFormat(ReadExact("1e-99999999999999999999")->value, kBinary32), 0);
    EXPECT_EQ(WriteFloating(mpq_class(16666667), 7), "1.666667E+07");
    // The decimal exponent -5 is just past the limit for plain notation, and the -4 of the next
    // row is just inside it.
    EXPECT_EQ(WriteFloating(mpq_class(1, 100000), 7), "1E-05");
    EXPECT_EQ(WriteFloating(mpq_class(1, 10000), 7), "0.0001");
    EXPECT_EQ(WriteFloating(*RoundToFormat(mpq_class(2000, 3), kBinary64), 15), "666.666666666667");
    EXPECT_EQ(WriteFloating(mpq_class(-5, 2), 7), "-2.5");
    EXPECT_EQ(WriteFloating(mpq_class(16777215), 7), "1.677722E+07"); // a tie goes to even
}

TEST(ReferenceAnswers, GiveTheDocumentedExamples) {
    EXPECT_EQ(MonsterBaseExperienceAnswer("100", "7"), "Monster's Base Experience is: 500");
    // 2/3 * 0.9 * 2 + 0.9 is 2.1, and the fraction is dropped.
    EXPECT_EQ(MonsterBaseExperienceAnswer("0.9", "3"), "Monster's Base Experience is: 2");
    // The sum 16666666.67 becomes 16666667 in single precision, whose step is 1 at that size, and
    // is then cut to 7 digits by rounding.
    EXPECT_EQ(MonsterBaseExperienceAnswer("10000000", "2"),
              "Monster's Base Experience is: 1.666667E+07");
    // The result would be about 5.67E+38, above the largest single of about 3.4E+38.
    EXPECT_EQ(MonsterBaseExperienceAnswer("1E+38", "8"), kErrorText);
    EXPECT_EQ(ExperienceAddedAnswer("2"), "Monsters will have 2 times their hits and you will get "
                                          "1.667 times more experience.");
    EXPECT_EQ(ExperienceAddedAnswer("9"), std::nullopt);
    // The difference is 1964461, and 5 percent of it is 98223.05.
    EXPECT_EQ(ExperienceLossAnswer("17,270,791", "19,235,252", LossDifficulty::Nightmare),
              "Your Loss is Equal to: 98223");
    EXPECT_EQ(ExperienceLossAnswer("0", "20", LossDifficulty::Nightmare),
              "Your Loss is Equal to: 1");
    EXPECT_EQ(ExperienceLossAnswer("1E+308", "-1E+308", LossDifficulty::Hell),
              "Your Loss is Equal to: -2E+307");
    EXPECT_EQ(ExperienceLossAnswer("x", "1", LossDifficulty::None), kErrorText);
    EXPECT_EQ(ExperienceLossAnswer("1", "1", LossDifficulty::None), kDifficultyRequest);
    // The steps are 32764, 32736 and 32767, the last being the largest value that fits.
    EXPECT_EQ(AttackRatingAnswer("8191", "31"), "Attack rating is: 32767");
    EXPECT_EQ(AttackRatingAnswer("8192", "0"), kErrorText);
    EXPECT_EQ(ManaRegenerationAnswer("200", "100"),
              "Mana Regeneration/second is: 3.22580647468567");
    EXPECT_EQ(ManaRegenerationAnswer("200", "0"), "Mana Regeneration/second is: 1.612903");
    // The factor is 2.505, so the ends are 25.05 and 50.1 before they are rounded.
    EXPECT_EQ(MeleeDamageAnswer("150.5", "10", "20"),
              "The final damage that a character with strength of 150.5 with this weapon will "
              "deal is  25 - 50");
    // A single holds 32767.5 exactly, so the fault comes only when the high end is rounded to
    // 32768.
    EXPECT_EQ(MeleeDamageAnswer("0", "1", "32767.5"), kErrorText);
    EXPECT_EQ(ThrowingDamageAnswer("50", "3", "5"),
              "The final damage that your character with this weapon will deal is  4 - 8");
    EXPECT_EQ(CubeAnswer({"opt3Health", "opt3Mana", "opt1Gem"}), "One Full Rejuvenation Potion");
    // The rings alone would give an amulet, but optWirt is evaluated later and lacks its partner
    // optTome.
    EXPECT_EQ(CubeAnswer({"opt3Rings", "optWirt"}), "Nothing");
    EXPECT_EQ(CubeAnswer({"opt3Mana"}), std::nullopt);
}

} // namespace
} // namespace grimhollow::reference
