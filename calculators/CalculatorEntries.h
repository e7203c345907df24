#pragma once

// The calculators as entries of the window record, each defined beside its control table in its
// *Window.cpp, and the one list of them.

#include "shell/WindowEntry.h"

#include <span>

namespace grimhollow {

// A calculator's entry: a window that a button of another window opens, and that answers.
constexpr WindowEntry CalculatorEntry(const WindowSpec& layout, std::span<const Control> controls,
                                      OpeningButton openedBy, std::string_view calculate,
                                      std::string_view close, std::string_view result,
                                      AnswerFunction answer) {
    return {layout, WindowKind::Calculator, controls, openedBy, calculate, close, answer, result};
}

namespace calculators {

// Opens the throwing damage window.
extern const WindowEntry kMeleeDamage;

} // namespace calculators

// Every calculator, in the order the program introduces them.
std::span<const WindowEntry* const> Calculators();

} // namespace grimhollow
