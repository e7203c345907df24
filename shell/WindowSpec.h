#pragma once

// A window's frame as data: its client area in twips, its border kind, where it opens and
// whether the background picture fills it.

#include "shell/WindowNames.h"

#include <optional>
#include <string_view>

namespace grimhollow {

enum class Border {
    FixedSingle, // title bar with a close box, taskbar entry
    DialogFrame, // no caption, no title bar, no taskbar entry: the splash windows
    ToolWindow,  // thin title bar with a close box, no taskbar entry
};

struct TwipPoint {
    int left;
    int top;
};

struct WindowSpec {
    std::string_view name;
    std::string_view caption;
    int width; // client area, twips
    int height;
    Border border;
    bool background;                          // the shared background picture
    std::optional<TwipPoint> clientTopLeft{}; // else centred on the screen
};

// The window most of the program's windows are: the program's title as caption, a fixed single
// border, the background picture, centred on the screen.
constexpr WindowSpec TitledWindowSpec(std::string_view name, int width, int height) {
    return {name, kProgramTitle, width, height, Border::FixedSingle, true};
}

} // namespace grimhollow
