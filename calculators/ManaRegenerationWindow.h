/*
 * Extends the shared calculator window with a constructor and a Calculate click handler.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class ManaRegenerationWindow : public CalculatorWindow {
public:
    ManaRegenerationWindow();

    void CmdCalculateClick();
};

} // namespace grimhollow
