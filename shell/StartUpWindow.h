#pragma once

// The welcome window: "Start" goes on to the main menu, "Exit" leaves through the closing splash.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

namespace grimhollow {

class StartUpWindow : public ProgramWindow {
public:
    StartUpWindow();

    void Command1Click();
    void Command2Click();

private:
    Controls controls_;
};

} // namespace grimhollow
