#include "shell/WindowOperations.h"

#include "shell/ControlTable.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QPushButton>

namespace grimhollow {

namespace {

std::function<void()>& BeepSound() {
    static std::function<void()> sound = [] { QApplication::beep(); };
    return sound;
}

} // namespace

QWidget* OpenWindow(std::string_view name) {
    return WindowRegistry::Instance().Open(name);
}

void CloseWindow(QWidget* window) {
    WindowRegistry::Instance().Close(window);
}

void EndProgram() {
    WindowRegistry::Instance().EndProgram();
}

void ConnectOpeningButtons(std::string_view window, const Controls& controls, QObject* context) {
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        if (entry->openedBy && entry->openedBy->window->Name() == window) {
            QObject::connect(controls.Get<QPushButton>(entry->openedBy->button),
                             &QPushButton::clicked, context,
                             [name = entry->Name()] { OpenWindow(name); });
        }
    }
}

void Beep() {
    BeepSound()();
}

void SetBeepSound(std::function<void()> sound) {
    BeepSound() = std::move(sound);
}

} // namespace grimhollow
