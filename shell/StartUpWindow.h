#pragma once

// The welcome window: "Start" goes on to the main menu, "Exit" leaves through the closing splash.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

extern const WindowEntry kWelcomeWindow;

class StartUpWindow : public ProgramWindow {
public:
    StartUpWindow();

    void Command1Click();
    void Command2Click();

private:
    Controls controls_;
};

} // namespace grimhollow
