/*
 * Extends the shared calculator window with a constructor and a Calculate click handler.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class ThrowingDamageWindow : public CalculatorWindow {
public:
    ThrowingDamageWindow();

    void CmdCalculateClick();
};

} // namespace grimhollow
