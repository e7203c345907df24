#pragma once

// What the program states about each of its windows: its frame, its kind, its control table,
// which button of which window opens it, what its buttons and its timer do, and for a window that
// answers, the button that asks, the label that shows the answer and the answer. Plain data, so
// that the desktop windows, the web page and the tests all read the same entries.

#include "core/Answer.h"
#include "shell/Control.h"
#include "shell/WindowSpec.h"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace grimhollow {

enum class WindowKind {
    Splash,     // timed, without a title bar
    Guide,      // the welcome window and the main menu
    Calculator, // answers from typed numbers
    Cube,       // answers from chosen ingredients
};

struct WindowEntry;

// The button of another window that opens this one.
struct OpeningButton {
    const WindowEntry* window;
    std::string_view button;
};

// One step of what a button or a timer does; a handler runs its steps in order.
enum class Step {
    Open,       // opens the step's window, or brings it to the front
    Beep,       // the system alert
    Close,      // closes the window the button or timer belongs to
    Calculate,  // shows the window's answer in its result label
    EndProgram, // every window vanishes at once
};

struct Deed {
    Step step;
    std::string_view window = {}; // the window that Open opens

    bool operator==(const Deed&) const = default;
};

// A control of the window (a push button, or its timer) and what it does.
struct Reaction {
    std::string_view control;
    std::span<const Deed> deeds;
};

// A control that a choice enables or disables.
struct Enabling {
    std::string_view control;
    bool enabled;
};

// What choosing that option button does to the window's other controls, in order; empty where it
// changes nothing.
using ChoiceFunction = std::vector<Enabling> (*)(std::string_view option);

// The name that assistive technology hears for a control that has no caption to be named by.
struct ControlName {
    std::string_view control;
    std::string_view name;
};

// A timer that starts with its window and ticks once after its interval.
struct WindowTimer {
    std::string_view name;
    int interval; // ms
};

struct WindowEntry {
    WindowSpec layout;
    WindowKind kind;
    std::span<const Control> controls;
    std::optional<OpeningButton> openedBy = std::nullopt; // none: the program's own road
    std::string_view calculate = {};                      // the button that asks for the answer
    std::string_view close = {};                          // the button that closes this window
    AnswerFunction answer = nullptr;
    std::string_view result = {};          // the label that shows the answer
    std::span<const Reaction> reactions{}; // what the program's own road does on this window
    std::optional<WindowTimer> timer = std::nullopt;
    ChoiceFunction choosing = nullptr;    // none: choices change nothing else
    std::span<const ControlName> names{}; // for controls without a caption

    std::string_view Name() const { return layout.name; }
};

// The entry's text boxes, or its option buttons, in reading order: top to bottom, then left to
// right.
std::vector<std::string_view> Boxes(const WindowEntry& entry);
std::vector<std::string_view> Options(const WindowEntry& entry);

// Every control of the entry in reading order: top to bottom, then left to right, each measured
// from the client area, a container before what it holds.
std::vector<std::string_view> ReadingOrder(const WindowEntry& entry);

// What each button and the timer of the window does, with the other windows of the program to
// find the buttons that open them: the entry's own reactions, then each opening button, its
// Calculate and its Close button. A control that does nothing has no row.
struct Behaviour {
    std::string_view control;
    std::vector<Deed> deeds;
};
std::vector<Behaviour> Behaviours(const WindowEntry& entry,
                                  std::span<const WindowEntry* const> program);
// What that control does; empty where it does nothing.
std::vector<Deed> DeedsOf(const WindowEntry& entry, std::string_view control,
                          std::span<const WindowEntry* const> program);

} // namespace grimhollow
