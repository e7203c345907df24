#include "calculators/ExperienceLoss.h"

#include "core/ErrorScope.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace grimhollow {
namespace {

constexpr const char* kAskForDifficulty = "Please Select a Diffeculty Level";

struct Case {
    const char* startExperience;
    const char* nextLevelExperience;
    Difficulty difficulty;
    const char* shown; // the number after the sentence's prefix, a whole text, or nullptr for
                       // the error text
    bool wholeText = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.startExperience << "\" \"" << c.nextLevelExperience << "\" difficulty "
        << static_cast<int>(c.difficulty);
}

class ExperienceLossAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(ExperienceLossAnswers, ShowsTheCutLossTheRequestOrTheErrorText) {
    const Case& c = GetParam();
    const std::string shown = RunInErrorScope([&] {
        return ExperienceLossAnswer(c.startExperience, c.nextLevelExperience, c.difficulty);
    });
    if (!c.shown) {
        EXPECT_EQ(shown, kErrorText);
    } else if (c.wholeText) {
        EXPECT_EQ(shown, c.shown);
    } else {
        EXPECT_EQ(shown, std::string("Your Loss is Equal to: ") + c.shown);
    }
}

constexpr auto kNightmare = Difficulty::Nightmare;
constexpr auto kHell = Difficulty::Hell;
constexpr auto kNone = Difficulty::None;

INSTANTIATE_TEST_SUITE_P(
    Table, ExperienceLossAnswers,
    ::testing::Values(
        // The window's example values: 98223.05 and 196446.1 are cut toward zero.
        Case{"17,270,791", "19,235,252", kNightmare, "98223"},
        Case{"17,270,791", "19,235,252", kHell, "196446"},
        Case{"17,270,791", "19,235,252", kNone, kAskForDifficulty, true},
        Case{"1000", "1150", kNightmare, "7"}, Case{"1000", "1150", kHell, "15"},
        Case{"0", "19", kNightmare, "0"}, Case{"0", "19", kHell, "1"},
        // 20 times the Double nearest 0.05 rounds to exactly 1, not just below it.
        Case{"0", "20", kNightmare, "1"}, Case{"200", "100", kHell, "-10"},
        // -0.25 cuts to a zero of negative sign, written without its sign.
        Case{"10", "5", kNightmare, "0"}, Case{"123.4", "567.8", kNightmare, "22"},
        Case{"123.4", "567.8", kHell, "44"},
        // The difference passes the Double range; the loss does not.
        Case{"-1E+308", "1E+308", kHell, "2E+307"}, Case{"1E+308", "-1E+308", kHell, "-2E+307"},
        Case{"-1E+308", "1E+308", kNightmare, "1E+307"}, Case{"0", "1E+16", kHell, "1E+15"},
        Case{" 5 ", "1.5E3", kHell, "149"},
        // Both boxes are read before the difficulty, so the error text wins over the request.
        Case{"17,270,791", "abc", kNone, nullptr}, Case{"", "100", kNone, nullptr},
        Case{"", "100", kHell, nullptr}, Case{"100", "", kNightmare, nullptr},
        Case{"12abc", "100", kHell, nullptr}, Case{"1E+309", "0", kNightmare, nullptr}));

// Where the difference passes the Double range, the loss is what an unbounded difference would
// round to: twice the product of the half difference, which is exact here.
TEST(ExperienceLossBeforeCut, RoundsLikeAnUnboundedDifference) {
    constexpr Double kLargest = std::numeric_limits<Double>::max();
    EXPECT_EQ(ExperienceLossBeforeCut(-1e308, 1e308, kHellLossRate), 2.0 * (1e308 * kHellLossRate));
    EXPECT_EQ(ExperienceLossBeforeCut(kLargest, -kLargest, kNightmareLossRate),
              -2.0 * (kLargest * kNightmareLossRate));
}

} // namespace
} // namespace grimhollow
