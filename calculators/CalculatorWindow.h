#pragma once

// A calculator is a row of data: its window, its control table, its buttons and its answer.
// CalculatorWindow wires any row the same way: Calculate shows the answer inside the error
// scope, Close closes this window alone, and an opening button opens its window.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"
#include "shell/WindowNames.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimhollow {

// What an answer sees of its window at the click, so that answers stay plain C++.
class CalculatorInputs {
public:
    virtual std::string Text(std::string_view box) const = 0;
    virtual bool IsChecked(std::string_view option) const = 0;

protected:
    ~CalculatorInputs() = default;
};

// The whole sentence for lblResult, or none where the label keeps its text. A calculation that
// raises shows the error text instead.
using AnswerFunction = std::optional<std::string> (*)(const CalculatorInputs& inputs);

struct OpeningButton {
    std::string_view button;
    std::string_view window;
};

struct Calculator {
    WindowSpec window;
    std::span<const Control> controls;
    std::string_view calculate;
    std::string_view close;
    AnswerFunction answer;
    std::optional<OpeningButton> opens = std::nullopt;
};

class CalculatorWindow : public ProgramWindow {
public:
    explicit CalculatorWindow(const Calculator& calculator);

private:
    void CalculateClick();

    AnswerFunction answer_;
    Controls controls_;
};

} // namespace grimhollow
