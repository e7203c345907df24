/*
 * Declares a calculator window type with its own CmdGoClick method.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class ExperienceAddedWindow : public CalculatorWindow {
public:
    ExperienceAddedWindow();

    void CmdGoClick();
};

} // namespace grimhollow
