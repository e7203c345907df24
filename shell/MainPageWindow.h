#pragma once

// The main menu: its "GO!" buttons open the windows whose entries in the window record name
// them; "EXIT" leaves through the closing splash.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

namespace grimhollow {

class MainPageWindow : public ProgramWindow {
public:
    MainPageWindow();

    void Command7Click();

private:
    Controls controls_;
};

} // namespace grimhollow
