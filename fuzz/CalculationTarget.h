#pragma once

// What every calculation target checks: the answer, taken as the windows take it, is the exact
// reference's byte for byte, and the same for the same texts.

#include "core/ErrorScope.h"
#include "fuzz/FuzzChecks.h"

#include <optional>
#include <string>

namespace grimhollow::fuzz {

template <typename Calculation>
void RequireReferenceAnswer(Calculation calculation, const std::optional<std::string>& expected,
                            std::string_view input) {
    // What Calculate shows, through the windows' error scope; none where the label is kept.
    const std::optional<std::string> answer = RunInErrorScope(calculation);
    Require(answer == RunInErrorScope(calculation), "the same texts give the same answer", input);
    if (answer != expected) {
        constexpr std::string_view kKept = "(none: the label keeps its text)";
        FailBeside("the answer is the reference's", input, answer ? *answer : kKept,
                   expected ? *expected : kKept);
    }
}

} // namespace grimhollow::fuzz
