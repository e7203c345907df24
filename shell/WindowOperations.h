#pragma once

// The window operations every window uses: open, close, end the program, beep; and the opening
// buttons a window wires from the window record.

#include <QWidget>
#include <functional>
#include <string_view>

namespace grimhollow {

class Controls;

QWidget* OpenWindow(std::string_view name);
void CloseWindow(QWidget* window);

// Opens the named window and closes `current` once the new one is on the screen, drawn, so that
// the change is one frame. Closed at once, `current` would leave the screen bare between the
// two, and on some systems half erased.
void ReplaceWindow(QWidget* current, std::string_view name);
void EndProgram();

// Connects each button of the window that the record says opens another window.
void ConnectOpeningButtons(std::string_view window, const Controls& controls, QObject* context);

// The system alert, once, without waiting. Tests replace the sound to count it.
void Beep();
void SetBeepSound(std::function<void()> sound);

} // namespace grimhollow
