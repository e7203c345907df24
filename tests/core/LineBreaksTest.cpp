/*
 * Checks which stretches of a text RunsKeptTogether wants left unbroken, by cutting each returned
 * start and length out of the text and comparing the pieces, in order, with the expected strings.
 */
#include "core/LineBreaks.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace grimhollow {
namespace {

struct KeptTogetherCase {
    std::string text;
    std::vector<std::string> kept;
};

void PrintTo(const KeptTogetherCase& row, std::ostream* out) {
    *out << '"' << row.text << '"';
}

class RunsKeptTogetherTest : public ::testing::TestWithParam<KeptTogetherCase> {};

TEST_P(RunsKeptTogetherTest, HoldEachDashToTheNumberAfterIt) {
    const KeptTogetherCase& row = GetParam();
    std::vector<std::string> kept;
    for (const TextRun& run : RunsKeptTogether(row.text)) {
        kept.push_back(row.text.substr(run.start, run.length));
    }
    EXPECT_EQ(kept, row.kept);
}

// A run reaches from the last digit before the dash to the first digit after it, so "12-15" gives
// "2-1". With no number in front it starts at the dash, as in "- 5".
INSTANTIATE_TEST_SUITE_P(
    Texts, RunsKeptTogetherTest,
    ::testing::Values(KeptTogetherCase{"will deal is  4 - 20", {"4 - 2"}},
                      KeptTogetherCase{"is  -3 - -1", {"-3 - -1"}},
                      KeptTogetherCase{"from 12-15 and 7 -   8", {"2-1", "7 -   8"}},
                      KeptTogetherCase{"a lone - 5", {"- 5"}}, KeptTogetherCase{"-", {}},
                      KeptTogetherCase{"4 -", {}}, KeptTogetherCase{"4 - x", {}},
                      KeptTogetherCase{"Please enter a valid number.", {}},
                      KeptTogetherCase{"", {}}, KeptTogetherCase{"Ünd 4 - 5", {"4 - 5"}}));

} // namespace
} // namespace grimhollow
