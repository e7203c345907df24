#pragma once

// What differs between the systems the program runs on, stated here and nowhere else. Each
// system has its own source file; everything the program does on top of these is the same.

#include <QtCore/qnamespace.h>
#include <span>

namespace grimhollow::platform {

// The families the shared look asks for, best first: the face the layout was drawn with where
// the system has it, then stand-ins with the same metrics.
extern const std::span<const char* const> kArialFamilies;
extern const std::span<const char* const> kSansSerifFamilies;

// Calls onExpiry once `seconds` have passed, unless DisarmWatchdog comes first. It runs in a
// signal handler or on a thread of its own, so it may only write and end the process.
void ArmWatchdog(unsigned seconds, void (*onExpiry)());
void DisarmWatchdog();

// Reads a variable of the environment, as std::getenv does; null where it is not set.
using Environment = const char* (*)(const char* name);

// The window system the program asks Qt for where the player has chosen none (Qt reads no
// option of the program's command line, so only QT_QPA_PLATFORM chooses): on GNOME's Wayland
// session with XWayland there, XWayland, where GNOME draws the windows' title bars and keeps
// their places, as Qt 6.4 brings no GNOME decorations of its own; elsewhere none, and
// compositors that decorate windows themselves get the program natively.
const char* ChosenWindowSystem(Environment environment);
// Puts that choice into the environment Qt starts from; called before the QApplication exists.
void ChooseWindowSystem();

// What a fixed-size window asks Qt for beside its kind and title bar, so that it gets no sizing
// border and no minimise or maximise box: Qt for Windows gives every framed window a sizing
// border unless asked for a dialog's fixed frame; X11 window managers read the fixed size itself.
Qt::WindowFlags FixedFrameFlags();

// Sees each native message of a fixed-size window before Qt does, and changes what it must so
// that a maximise request leaves the window as it is.
void KeepFixedSize(void* message);

// Reads the system's font configuration on a thread of its own, begun before Qt starts, so
// that it overlaps Qt's own start-up instead of following it: the first caption measured needs
// it. Where no thread can be had, or the system has no such configuration, it does nothing and
// Qt reads what it needs when it needs it.
void BeginFontSetUp();
// Returns once that reading has ended. Comes before the first font is looked up, so that Qt
// never reads the configuration a second time beside it.
void AwaitFontSetUp();

} // namespace grimhollow::platform
