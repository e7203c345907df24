#include "shell/ShellWindows.h"

#include "shell/RecordWindow.h"
#include "shell/ShellEntries.h"
#include "shell/SplashWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

void RegisterShellWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(kOpeningSplashWindow,
                      [] { return new SplashWindow(SplashWindow::Variant::Opening); });
    registry.Register(kWelcomeWindow, [] { return new RecordWindow(kWelcomeWindow); });
    registry.Register(kMainMenuWindow, [] { return new RecordWindow(kMainMenuWindow); });
    registry.Register(kClosingSplashWindow,
                      [] { return new SplashWindow(SplashWindow::Variant::Closing); });
}

} // namespace grimhollow
