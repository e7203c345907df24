#pragma once

// The shell's windows as entries of the window record: the two splashes, the welcome window and
// the main menu, each with its control table.

#include "shell/WindowEntry.h"

namespace grimhollow {

// The client area both splash windows share, in twips.
inline constexpr int kSplashWidth = 7380;
inline constexpr int kSplashHeight = 4245;

extern const WindowEntry kOpeningSplashWindow;
extern const WindowEntry kClosingSplashWindow;
extern const WindowEntry kWelcomeWindow;
extern const WindowEntry kMainMenuWindow;

} // namespace grimhollow
