// What Qt alone costs: one empty window of the opening splash's size and flags. With
// "--with-text" it also shows one line in Qt's default font, the least a window with text pays.

#include "bench/FirstPaintReport.h"
#include "shell/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char* argv[]) {
    using grimhollow::TwipsToPixels;
    const bool withText = argc > 1 && std::strcmp(argv[1], "--with-text") == 0;
    QApplication application(argc, argv);
    grimhollow::bench::ReportFirstPaint(application);
    // The splash's client area in twips, plus the raised frame it draws on each side.
    constexpr int kFrame = 3;
    QWidget window(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    window.setFixedSize(TwipsToPixels(7380) + 2 * kFrame, TwipsToPixels(4245) + 2 * kFrame);
    if (withText) {
        (new QLabel(QStringLiteral("Grimhollow D.B."), &window))->move(20, 20);
    }
    window.show();
    return QApplication::exec();
}
