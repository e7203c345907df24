#pragma once

// The program's pictures, read once and then taken from Qt's pixmap cache; on a high-density
// screen from their "@2x" files.

#include <QIcon>
#include <QPixmap>

namespace grimhollow {

QPixmap BackgroundPicture();
QPixmap SplashLogo();
QIcon ProgramIcon();

} // namespace grimhollow
