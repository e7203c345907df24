#pragma once

// What the program states about each of its windows: its frame, its kind, its control table,
// which button of which window opens it, and for a window that answers, the button that asks
// and the answer. Plain data, so that the desktop windows, the web page and the tests all read
// the same entries.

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

struct WindowEntry {
    WindowSpec layout;
    WindowKind kind;
    std::span<const Control> controls;
    std::optional<OpeningButton> openedBy = std::nullopt; // none: the program's own road
    std::string_view calculate = {};                      // the button that asks for the answer
    std::string_view close = {};                          // the button that closes this window
    AnswerFunction answer = nullptr;

    std::string_view Name() const { return layout.name; }
};

// The entry's text boxes, or its option buttons, in reading order: top to bottom, then left to
// right.
std::vector<std::string_view> Boxes(const WindowEntry& entry);
std::vector<std::string_view> Options(const WindowEntry& entry);

} // namespace grimhollow
