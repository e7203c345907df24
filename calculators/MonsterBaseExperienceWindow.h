/*
 * Extends the shared calculator window with a constructor and a Calculate click handler.
 */
#pragma once

#include "calculators/CalculatorWindow.h"

namespace grimhollow {

class MonsterBaseExperienceWindow : public CalculatorWindow {
public:
    MonsterBaseExperienceWindow();

    void CmdCalculateClick();
};

} // namespace grimhollow
