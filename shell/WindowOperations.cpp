#include "shell/WindowOperations.h"

#include <QApplication>
#include <algorithm>

namespace grimhollow {

namespace {

std::function<void()>& BeepSound() {
    static std::function<void()> sound = [] { QApplication::beep(); };
    return sound;
}

} // namespace

WindowRegistry& WindowRegistry::Instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(std::string_view name, WindowFactory factory) {
    factories_.insert_or_assign(std::string(name), std::move(factory));
}

QWidget* WindowRegistry::Open(std::string_view name) {
    QWidget* window = Find(name);
    if (!window) {
        const auto factory = factories_.find(name);
        if (factory == factories_.end()) {
            return nullptr;
        }
        window = factory->second();
        open_.emplace(std::string(name), window);
        window->show();
    }
    window->raise();
    window->activateWindow();
    return window;
}

void WindowRegistry::Close(QWidget* window) {
    if (window) {
        window->close();
    }
}

void WindowRegistry::WindowClosed(QWidget* window) {
    const auto entry = std::find_if(open_.begin(), open_.end(),
                                    [window](const auto& item) { return item.second == window; });
    if (entry == open_.end()) {
        return;
    }
    open_.erase(entry);
    window->hide();
    // The window may be closing from inside one of its own handlers.
    window->deleteLater();
    if (open_.empty() && !ending_) {
        EndProgram();
    }
}

void WindowRegistry::EndProgram() {
    ending_ = true;
    for (auto& [name, window] : open_) {
        window->hide();
        window->deleteLater();
    }
    open_.clear();
    ending_ = false;
    if (endProgram_) {
        endProgram_();
    } else {
        QCoreApplication::exit(0);
    }
}

QWidget* WindowRegistry::Find(std::string_view name) const {
    const auto found = open_.find(name);
    return found == open_.end() ? nullptr : found->second;
}

void WindowRegistry::SetProgramEndHandler(std::function<void()> handler) {
    endProgram_ = std::move(handler);
}

QWidget* OpenWindow(std::string_view name) {
    return WindowRegistry::Instance().Open(name);
}

void CloseWindow(QWidget* window) {
    WindowRegistry::Instance().Close(window);
}

void EndProgram() {
    WindowRegistry::Instance().EndProgram();
}

void Beep() {
    BeepSound()();
}

void SetBeepSound(std::function<void()> sound) {
    BeepSound() = std::move(sound);
}

} // namespace grimhollow
