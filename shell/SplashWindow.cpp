#include "shell/SplashWindow.h"

#include "shell/Pictures.h"
#include "shell/ShellEntries.h"

#include <QLabel>

namespace grimhollow {

SplashWindow::SplashWindow(Variant variant)
    : RecordWindow(variant == Variant::Opening ? kOpeningSplashWindow : kClosingSplashWindow) {
    Widgets().Get<QLabel>("imgLogo")->setPixmap(SplashLogo());
}

} // namespace grimhollow
