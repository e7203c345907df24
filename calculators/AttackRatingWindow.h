/*
 * Declares a calculator window type with its own CmdCalculateClick method.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class AttackRatingWindow : public CalculatorWindow {
public:
    AttackRatingWindow();

    void CmdCalculateClick();
};

} // namespace grimhollow
