#pragma once

// The program's one list of its windows: each layer puts its windows' entries into it
// (WindowEntry.h), with how to make each window. The menu and the calculators wire their opening
// buttons from it; the soak, the benchmarks and the tests walk it. It also keeps the record of
// the open windows, each at most once: the program ends when that record empties, as Qt's own
// last-window rule ignores tool windows.

#include "shell/WindowEntry.h"

#include <QWidget>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow {

using WindowFactory = std::function<QWidget*()>;

class WindowRegistry {
public:
    static WindowRegistry& Instance();

    // The entry is the window's constant and outlives the record. A second entry of the same
    // name takes the first one's place.
    void Register(const WindowEntry& entry, WindowFactory make);
    void Register(const WindowEntry&& entry, WindowFactory make) = delete;

    // Every window registered, in the order registered.
    std::span<const WindowEntry* const> Windows() const { return entries_; }
    const WindowEntry* Entry(std::string_view name) const;
    // The window that this button of that window opens; none for another button.
    const WindowEntry* OpenedBy(std::string_view window, std::string_view button) const;

    // Creates the window if it is closed, shows it, and brings it to the front.
    // A name that has no window yet opens nothing.
    QWidget* Open(std::string_view name);
    void Close(QWidget* window);
    // Every window vanishes at once and the program stops.
    void EndProgram();

    QWidget* Find(std::string_view name) const;
    std::size_t OpenCount() const { return open_.size(); }

    // What ending the program does; tests observe it instead of stopping.
    void SetProgramEndHandler(std::function<void()> handler);

    // Every road to closing a window (Close button, close box, CloseWindow) ends here.
    void WindowClosed(QWidget* window);

private:
    std::vector<const WindowEntry*> entries_;
    std::map<std::string, WindowFactory, std::less<>> factories_;
    std::map<std::string, QWidget*, std::less<>> open_;
    std::function<void()> endProgram_;
    bool ending_ = false;
};

} // namespace grimhollow
