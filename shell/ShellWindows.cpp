/*
 * Puts the four shell windows and their factories into the registry, and holds the way out that an
 * Exit button takes through the closing splash.
 */
#include "shell/ShellWindows.h"

#include "shell/MainPageWindow.h"
#include "shell/ShellEntries.h"
#include "shell/SplashWindow.h"
#include "shell/StartUpWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

void RegisterShellWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(kOpeningSplashWindow,
                      [] { return new SplashWindow(SplashWindow::Variant::Opening); });
    registry.Register(kWelcomeWindow, [] { return new StartUpWindow; });
    registry.Register(kMainMenuWindow, [] { return new MainPageWindow; });
    registry.Register(kClosingSplashWindow,
                      [] { return new SplashWindow(SplashWindow::Variant::Closing); });
}

void LeaveThroughClosingSplash(QWidget* from) {
    Beep();
    // The splash opens before the old window closes: the registry ends the program as soon as no
    // window is open.
    OpenWindow(windows::kClosingSplash);
    CloseWindow(from);
}

} // namespace grimhollow
