#include "shell/Pictures.h"

#include "assets/Assets.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

namespace grimhollow {

namespace {

// The format is stated and taken as it is: left to find it out, Qt asks every image plugin it
// has whether it reads the file, and so loads them all. Pictures come from Qt's pixmap cache
// after the first time, as QPixmap's own loading would give them.
QPixmap ReadPicture(const QString& path, const char* format) {
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

// Qt's "@2x" files are not looked for by a plain reader. One read from such a file carries its
// device pixel ratio, so it paints at the size of the 1x picture, only sharper.
QPixmap HighDensityPixmap(const char* path, const char* format) {
    return ReadPicture(qt_findAtNxFile(QString::fromLatin1(path), qApp->devicePixelRatio()),
                       format);
}

} // namespace

QPixmap BackgroundPicture() {
    return HighDensityPixmap(kBackgroundPicture, "JPEG");
}

QPixmap SplashLogo() {
    return HighDensityPixmap(kSplashLogo, "GIF");
}

QIcon ProgramIcon() {
    QIcon icon;
    icon.addPixmap(ReadPicture(QString::fromLatin1(kIcon16), "PNG"));
    icon.addPixmap(ReadPicture(QString::fromLatin1(kIcon32), "PNG"));
    return icon;
}

} // namespace grimhollow
