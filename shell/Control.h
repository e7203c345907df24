#pragma once

// A window's contents as a declarative table: one row per control, in twips, listed from the top
// of the stacking order down. Plain data, read by the desktop windows and the web page alike.

#include "shell/FontSpec.h"
#include "shell/Look.h"

#include <string_view>

namespace grimhollow {

enum class Kind { Label, PushButton, TextBox, OptionButton, Frame, PictureBox, Image };
enum class Align { Left, Centre, Right };

inline constexpr int kNoTabStop = -1;

struct Control {
    std::string_view name;
    Kind kind;
    std::string_view caption;
    int left;
    int top;
    int width;
    int height;
    int tabIndex;
    Look look;
    FontSpec font;
    Align align = Align::Left;
    std::string_view container = {}; // empty: the window itself
    std::string_view buddy = {};     // a prompt label names the input box it asks for, the
                                     // group of the option button, or the push button it
                                     // describes
    bool autoSize = false;           // the label takes the size of its caption
};

} // namespace grimhollow
