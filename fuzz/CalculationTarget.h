#pragma once

// What every calculation target checks first: the answer, taken through the windows' error
// scope, is the same for the same texts, and is the error text whenever one of the texts the
// calculation reads fails its conversion.

#include "core/ErrorScope.h"
#include "fuzz/FuzzChecks.h"

#include <string>

namespace grimhollow::fuzz {

template <typename Calculation>
std::string AnswerInErrorScope(Calculation calculation, bool everyTextReads,
                               std::string_view input) {
    const std::string answer = RunInErrorScope(calculation);
    Require(answer == RunInErrorScope(calculation), "the same texts give the same answer", input);
    Require(everyTextReads || answer == kErrorText, "a text that does not read gives the error",
            input);
    return answer;
}

} // namespace grimhollow::fuzz
