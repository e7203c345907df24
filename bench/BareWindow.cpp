// What Qt alone costs: one empty window of the opening splash's size and flags. With
// "--with-text" it also shows one line in Qt's default font, the least a window with text pays.

#include "bench/FirstPaintReport.h"
#include "shell/ProgramWindow.h"
#include "shell/ShellEntries.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    using namespace grimhollow;
    const bool withText = argc > 1 && std::strcmp(argv[1], "--with-text") == 0;
    QApplication application(argc, argv);
    bench::ReportFirstPaint(application);
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    // The splash's client area, plus the raised frame it draws on each side.
    window.setFixedSize(TwipsToPixels(kSplashWidth) + 2 * kDialogFrameWidth,
                        TwipsToPixels(kSplashHeight) + 2 * kDialogFrameWidth);
    if (withText) {
        (new QLabel(QStringLiteral("Grimhollow D.B."), &window))->move(20, 20);
    }
    window.show();
    return QApplication::exec();
}
