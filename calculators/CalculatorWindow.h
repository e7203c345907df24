#pragma once

// What the seven calculator windows share: their control table, the Calculate handler's
// error scope around a pure calculation, and a Close button that closes this window alone.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace grimhollow {

class CalculatorWindow : public ProgramWindow {
protected:
    CalculatorWindow(const WindowSpec& layout, std::span<const Control> table);

    // The text of an input box at the moment of the click.
    std::string BoxText(std::string_view box) const;
    // Runs the calculation inside the error scope and shows its sentence, or the error text,
    // as the whole text of lblResult.
    void ShowCalculation(const std::function<std::string()>& calculation);
    // The same for a calculation that may give no sentence: then lblResult keeps its text.
    void ShowCalculationOrKeep(const std::function<std::optional<std::string>()>& calculation);
    void ConnectClose(std::string_view button);

    const Controls& controls() const { return controls_; }

private:
    Controls controls_;
};

} // namespace grimhollow
