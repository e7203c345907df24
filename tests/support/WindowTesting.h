#pragma once

// Helpers for window tests: a fresh window record per test, a counted beep,
// and a recorded program end instead of a real one.

#include "shell/SharedStyle.h"
#include "shell/WindowOperations.h"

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

template <typename Widget> Widget* Child(QWidget* window, const char* name) {
    auto* child = window ? window->findChild<Widget*>(QString::fromLatin1(name)) : nullptr;
    Q_ASSERT_X(child, "Child", name);
    return child;
}

} // namespace grimhollow::testing
