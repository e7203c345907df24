/*
 * Keeps two records: the registered entries with their factories, and the windows now open, by
 * name. Open makes a window from its factory or brings the open one forward; closing comes back
 * through WindowClosed, which drops the record and ends the program once none is left. EndProgram
 * clears the open windows itself, then calls the handler or leaves the event loop.
 */
#include "shell/WindowRegistry.h"

#include <QCoreApplication>
#include <algorithm>

namespace grimhollow {

WindowRegistry& WindowRegistry::Instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::Register(const WindowEntry& entry, WindowFactory make) {
    const auto same = std::find_if(entries_.begin(), entries_.end(), [&entry](const auto* each) {
        return each->Name() == entry.Name();
    });
    // A repeated name replaces the entry in its old position, so the order of Windows() holds, and
    // the factory below is replaced with it.
    if (same == entries_.end()) {
        entries_.push_back(&entry);
    } else {
        *same = &entry;
    }
    factories_.insert_or_assign(std::string(entry.Name()), std::move(make));
}

const WindowEntry* WindowRegistry::Entry(std::string_view name) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [name](const auto* each) { return each->Name() == name; });
    return found == entries_.end() ? nullptr : *found;
}

const WindowEntry* WindowRegistry::OpenedBy(std::string_view window,
                                            std::string_view button) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto* each) {
        // Windows of the program's own road have no openedBy, so it is tested before use.
        return each->openedBy && each->openedBy->window->Name() == window &&
               each->openedBy->button == button;
    });
    return found == entries_.end() ? nullptr : *found;
}

QWidget* WindowRegistry::Open(std::string_view name) {
    QWidget* window = Find(name);
    if (!window) {
        const auto factory = factories_.find(name);
        if (factory == factories_.end()) {
            return nullptr;
        }
        window = factory->second();
        // Recorded before it is shown, so Find already knows the window while show() runs.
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
    // A window already dropped from the record, by an earlier call or by EndProgram, needs nothing
    // more.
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
    // While this is set, WindowClosed does not start a second end.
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

} // namespace grimhollow
