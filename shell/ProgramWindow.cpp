#include "shell/ProgramWindow.h"

#include "platform/Platform.h"
#include "shell/ControlTable.h"
#include "shell/Pictures.h"
#include "shell/Twips.h"
#include "shell/WindowRegistry.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <qdrawutil.h>

namespace grimhollow {

namespace {

Qt::WindowFlags FlagsFor(Border border) {
    switch (border) {
    case Border::DialogFrame:
        return Qt::SplashScreen | Qt::FramelessWindowHint;
    case Border::ToolWindow:
        return Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
               Qt::WindowCloseButtonHint | platform::FixedFrameFlags();
    case Border::FixedSingle:
        break;
    }
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint | platform::FixedFrameFlags();
}

} // namespace

ProgramWindow::ProgramWindow(const WindowSpec& layout)
    : QWidget(nullptr, FlagsFor(layout.border)), client_(this) {
    setObjectName(ToQString(layout.name));
    setWindowTitle(ToQString(layout.caption));
    const QSize clientSize(TwipsToPixels(layout.width), TwipsToPixels(layout.height));
    const int frame = layout.border == Border::DialogFrame ? kDialogFrameWidth : 0;
    if (frame > 0) {
        client_ = new QWidget(this);
        client_->setGeometry(frame, frame, clientSize.width(), clientSize.height());
    }
    // The frame is added outside the client area: with a frame of 3, a 400 by 300 client makes a
    // 406 by 306 window.
    setFixedSize(clientSize + QSize(2 * frame, 2 * frame));
    if (layout.background) {
        background_ = BackgroundPicture();
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    if (layout.clientTopLeft) {
        // Subtracting the frame puts the client's corner, not the frame's, on the requested point.
        move(desktop.topLeft() + QPoint(TwipsToPixels(layout.clientTopLeft->left) - frame,
                                        TwipsToPixels(layout.clientTopLeft->top) - frame));
    } else {
        move(desktop.center() - rect().center());
    }
}

void ProgramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    WindowRegistry::Instance().WindowClosed(this);
}

bool ProgramWindow::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    platform::KeepFixedSize(message);
    return QWidget::nativeEvent(eventType, message, result);
}

void ProgramWindow::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    if (!background_.isNull()) {
        painter.drawPixmap(0, 0, background_);
    }
    // The constructor makes a separate client widget only for a framed window, so this test stands
    // for the border kind.
    if (client_ != this) {
        qDrawWinPanel(&painter, rect(), palette(), false);
    }
}

} // namespace grimhollow
