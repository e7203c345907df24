#pragma once

// A calculator is an entry of the window record: its window, its control table, its buttons and
// its answer. CalculatorWindow wires any entry the same way: Calculate shows the answer inside the
// error scope, Close closes this window alone, and an opening button opens its window.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

class CalculatorWindow : public ProgramWindow {
public:
    explicit CalculatorWindow(const WindowEntry& calculator);

private:
    void CalculateClick();

    AnswerFunction answer_;
    Controls controls_;
};

} // namespace grimhollow
