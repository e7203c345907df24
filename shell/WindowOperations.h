#pragma once

// The window operations every window uses: open, close, end the program, beep.

#include <QWidget>
#include <functional>
#include <string_view>

namespace grimhollow {

QWidget* OpenWindow(std::string_view name);
void CloseWindow(QWidget* window);

// Closes `closing` once `shown` is on the screen, drawn, so that going on from one window to
// another is one frame. Closed at once, `closing` would leave the screen bare between the two,
// and on some systems half erased.
void CloseOnceShown(QWidget* closing, QWidget* shown);
void EndProgram();

// The system alert, once, without waiting. Tests replace the sound to count it.
void Beep();
void SetBeepSound(std::function<void()> sound);

} // namespace grimhollow
