#pragma once

// What a window's answer is: a plain function of what the player entered, so that every answer
// can be tested, fuzzed and compiled without the windows around it.

#include <optional>
#include <string>
#include <string_view>

namespace grimhollow {

// What an answer reads of its window at the click, by control name.
class AnswerInputs {
public:
    virtual std::string Text(std::string_view box) const = 0;
    virtual bool IsChecked(std::string_view option) const = 0;

protected:
    ~AnswerInputs() = default;
};

// The whole sentence for the window's result label, or none where the label keeps its text. A
// calculation that raises CalculationError shows the error text instead (ErrorScope.h).
using AnswerFunction = std::optional<std::string> (*)(const AnswerInputs& inputs);

} // namespace grimhollow
