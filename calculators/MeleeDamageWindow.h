/*
 * Extends the shared calculator window with click handlers for Calculate and Command1.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class MeleeDamageWindow : public CalculatorWindow {
public:
    MeleeDamageWindow();

    void CmdCalculateClick();
    void Command1Click();
};

} // namespace grimhollow
