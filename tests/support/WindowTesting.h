#pragma once

// Helpers for window tests: a fresh window record per test, a counted beep,
// and a recorded program end instead of a real one.

#include "shell/SharedStyle.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"

#include <QAnyStringView>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace grimhollow::testing {

// The program's look, as main() sets it up; and quiet about the offscreen platform having no
// window stacking, which every open window would otherwise report.
inline void SetUpWindowTests() {
    ApplySharedLook(*static_cast<QApplication*>(QCoreApplication::instance()));
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message != QLatin1String("This plugin does not support raise()")) {
                next(type, context, message);
            }
        });
}

class WindowRecordGuard {
public:
    WindowRecordGuard() {
        SetBeepSound([this] { ++beeps; });
        WindowRegistry::Instance().SetProgramEndHandler([this] { ++programEnds; });
    }
    ~WindowRecordGuard() {
        WindowRegistry& registry = WindowRegistry::Instance();
        if (registry.OpenCount() > 0) {
            registry.EndProgram();
        }
        Settle();
        SetBeepSound([] {});
        registry.SetProgramEndHandler([] {});
    }

    // Closed windows are deleted on the next turn of the event loop.
    static void Settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    int beeps = 0;
    int programEnds = 0;
};

// The control of that name in the window; a window without it is a mistake in the test.
template <typename Widget> Widget* Child(QWidget* window, QAnyStringView name) {
    const QString wanted = name.toString();
    auto* child = window ? window->findChild<Widget*>(wanted) : nullptr;
    if (!child) {
        qFatal("no %s named \"%s\"", Widget::staticMetaObject.className(), qPrintable(wanted));
    }
    return child;
}

} // namespace grimhollow::testing
