#pragma once

// A window's contents as a declarative table: one row per control, in twips, listed from the top
// of the stacking order down. Plain data, read by the desktop windows and the web page alike.

#include "shell/FontSpec.h"
#include "shell/Look.h"

#include <array>
#include <string_view>

namespace grimhollow {

enum class Kind { Label, PushButton, TextBox, OptionButton, Frame, PictureBox, Image };
enum class Align { Left, Centre, Right };

inline constexpr int kNoTabStop = -1;

// Every character a player may type into a text box, so every one it may draw: printable ASCII.
// A box reads a number, but it shows whatever a slip on the keyboard puts into it, beside the
// error text that follows; a letter of another script is drawn in a face of the system's.
inline constexpr auto kTypedCharacters = [] {
    std::array<char, '~' - ' ' + 1> typed{};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        typed[i] = static_cast<char>(' ' + i);
    }
    return typed;
}();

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
