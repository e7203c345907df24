#include "shell/ShellWindows.h"

#include "shell/MainPageWindow.h"
#include "shell/SplashWindow.h"
#include "shell/StartUpWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

namespace grimhollow {

void RegisterShellWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(windows::kOpeningSplash,
                      [] { return new SplashWindow(SplashWindow::Variant::Opening); });
    registry.Register(windows::kWelcome, [] { return new StartUpWindow; });
    registry.Register(windows::kMainMenu, [] { return new MainPageWindow; });
    registry.Register(windows::kClosingSplash,
                      [] { return new SplashWindow(SplashWindow::Variant::Closing); });
}

void LeaveThroughClosingSplash(QWidget* from) {
    Beep();
    OpenWindow(windows::kClosingSplash);
    CloseWindow(from);
}

} // namespace grimhollow
