#pragma once

// The four window operations every window uses: open, close, end the program, beep.
// The program keeps its own record of open windows, because Qt's last-window rule
// ignores tool windows; the program ends when that record empties.

#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace grimhollow {

using WindowFactory = std::function<QWidget*()>;

class WindowRegistry {
public:
    static WindowRegistry& Instance();

    void Register(std::string_view name, WindowFactory factory);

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
    std::map<std::string, WindowFactory, std::less<>> factories_;
    std::map<std::string, QWidget*, std::less<>> open_;
    std::function<void()> endProgram_;
    bool ending_ = false;
};

QWidget* OpenWindow(std::string_view name);
void CloseWindow(QWidget* window);
void EndProgram();

// The system alert, once, without waiting. Tests replace the sound to count it.
void Beep();
void SetBeepSound(std::function<void()> sound);

} // namespace grimhollow
