#pragma once

// The main menu: seven "GO!" buttons open the calculator and reference windows by name;
// "EXIT" leaves through the closing splash.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

namespace grimhollow {

class MainPageWindow : public ProgramWindow {
public:
    MainPageWindow();

    void GoClick(std::string_view window);
    void Command7Click();

private:
    Controls controls_;
};

} // namespace grimhollow
