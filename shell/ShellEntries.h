#pragma once

// The shell's windows as entries of the window record: the two splashes, the welcome window and
// the main menu, each with its control table.

#include "shell/WindowEntry.h"

namespace grimhollow {

// The client area both splash windows share, in twips.
inline constexpr int kSplashWidth = 7380;
inline constexpr int kSplashHeight = 4245;

// The buttons of the program's own road: the welcome window's "Start" goes on to the main menu,
// its "Exit" and the menu's "EXIT" leave through the closing splash.
inline constexpr std::string_view kStartButton = "Command1";
inline constexpr std::string_view kWelcomeExitButton = "Command2";
inline constexpr std::string_view kMenuExitButton = "Command7";

// "Exit" and "EXIT": beep, show the closing splash, close the window whose button was pressed.
inline constexpr Deed kLeaveThroughClosingSplash[] = {
    {Step::Beep}, {Step::Open, windows::kClosingSplash}, {Step::Close}};

extern const WindowEntry kOpeningSplashWindow;
extern const WindowEntry kClosingSplashWindow;
extern const WindowEntry kWelcomeWindow;
extern const WindowEntry kMainMenuWindow;

} // namespace grimhollow
