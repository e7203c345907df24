#pragma once

// Helpers for window tests: a fresh window record per test, a counted beep,
// and a recorded program end instead of a real one.

#include "shell/WindowOperations.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace grimhollow::testing {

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
