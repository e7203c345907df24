/*
 * Checks that ExperienceAddedAnswer gives a sentence for a count with a row and no value for a
 * count without one. The table test compares the whole optional, so an empty result is an ordinary
 * answer there. Text that can't be read is tested apart because it must throw: 9 returns nullopt,
 * while 40000 raises CalculationError.
 */
#include "calculators/ExperienceAdded.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace grimhollow {
namespace {

struct Case {
    const char* playerCount;
    std::optional<std::string> shown; // none where the label keeps its text
};

// Takes the count as the answer words it, not as typed: the box text 2.5 expects a sentence that
// starts from 2.
std::string Sentence(const char* count, const char* multiplier) {
    return std::string("Monsters will have ") + count + " times their hits and you will get " +
           multiplier + " times more experience.";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << '"' << c.playerCount << '"';
}

class ExperienceAddedAnswers : public ::testing::TestWithParam<Case> {};

TEST_P(ExperienceAddedAnswers, ShowsTheRowsSentenceOrNothing) {
    EXPECT_EQ(ExperienceAddedAnswer(GetParam().playerCount), GetParam().shown);
}

// Every count from 1 to 8, and the counts around them that select nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ExperienceAddedAnswers,
    ::testing::Values(Case{"1", Sentence("1", "1")}, Case{"2", Sentence("2", "1.667")},
                      Case{"3", Sentence("3", "2.334")}, Case{"4", Sentence("4", "3")},
                      Case{"5", Sentence("5", "3.668")}, Case{"6", Sentence("6", "4.335")},
                      Case{"7", Sentence("7", "5")}, Case{"8", Sentence("8", "5.669")},
                      // A fraction reads as TextToInteger rounds it, half to even.
                      Case{"2.5", Sentence("2", "1.667")}, Case{"8.5", Sentence("8", "5.669")},
                      Case{"7.5", Sentence("8", "5.669")}, Case{" 3 ", Sentence("3", "2.334")},
                      Case{"0", std::nullopt}, Case{"-1", std::nullopt}, Case{"9", std::nullopt},
                      Case{"100", std::nullopt}, Case{"0.5", std::nullopt},
                      Case{"32767", std::nullopt}, Case{"-32768", std::nullopt}));

TEST(ExperienceAddedAnswer, RaisesForATextThatDoesNotRead) {
    for (const char* text : {"", "   ", "abc", "3 players", "40000", "-32769", "1.2.3"}) {
        // EXPECT_THROW doesn't end the loop, so the trace tells which text failed.
        SCOPED_TRACE(text);
        EXPECT_THROW(ExperienceAddedAnswer(text), CalculationError);
    }
}

} // namespace
} // namespace grimhollow
