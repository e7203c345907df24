#pragma once

// What every calculation target checks: the answer, taken as the windows take it, is the exact
// reference's byte for byte, and the same for the same texts.

#include "core/ErrorScope.h"
#include "fuzz/FuzzChecks.h"

#include <optional>
#include <string>
#include <utility>

namespace grimhollow::fuzz {

// What Calculate shows: the sentence, or the error text for any failure, through the windows'
// error scope; none where the window keeps its label.
template <typename Calculation> std::optional<std::string> ShownAnswer(Calculation calculation) {
    bool kept = false;
    std::string sentence = RunInErrorScope([&] {
        std::optional<std::string> answer = calculation();
        kept = !answer;
        return std::move(answer).value_or(std::string());
    });
    return kept ? std::nullopt : std::optional<std::string>(std::move(sentence));
}

template <typename Calculation>
void RequireReferenceAnswer(Calculation calculation, const std::optional<std::string>& expected,
                            std::string_view input) {
    const std::optional<std::string> answer = ShownAnswer(calculation);
    Require(answer == ShownAnswer(calculation), "the same texts give the same answer", input);
    if (answer != expected) {
        constexpr std::string_view kKept = "(none: the label keeps its text)";
        FailBeside("the answer is the reference's", input, answer ? *answer : kKept,
                   expected ? *expected : kKept);
    }
}

} // namespace grimhollow::fuzz
