/*
 * Declares a calculator window type with its own click method and a reader for the chosen
 * difficulty.
 */
#pragma once

#include "calculators/CalculatorWindow.h"
#include "calculators/ExperienceLoss.h"

namespace grimhollow {

class ExperienceLossWindow : public CalculatorWindow {
public:
    ExperienceLossWindow();

    void CmdCalculateClick();

private:
    Difficulty SelectedDifficulty() const;
};

} // namespace grimhollow
