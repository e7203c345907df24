#pragma once

// What a window's answer can say and what its boxes read, found by asking the window's own answer
// function, so that the web page's faces and keyboards follow the program's sentences and grammar
// rather than a list kept beside them.

#include "shell/WindowEntry.h"

#include <functional>
#include <string_view>

namespace grimhollow {

// Calls `heard` with every text the entry's result label can come to show through its answer,
// as the window's error scope gives it: over every choice its option groups allow and texts in
// its boxes that reach each branch of its sentence and each character its numbers are written
// with. A text may come more than once; a window without an answer hears none.
void ForEachAnswer(const WindowEntry& entry, const std::function<void(std::string_view)>& heard);

// What a box reads beyond plain digits, each tried alone in the box with the window's other boxes
// holding digits, in every choice of its options: read is taken, even where its value is out of
// range; only "not a number" is not.
struct BoxGrammar {
    bool digits = false;
    bool minus = false;
    bool point = false;
    bool grouping = false;
    bool exponent = false;
};
BoxGrammar ProbeBox(const WindowEntry& entry, std::string_view box);

// The keyboard a phone brings up for the box: its digit pad wherever the box reads no more than
// digits, or digits and a point; the letter keyboard wherever it takes a minus, a grouping comma
// or an exponent, which the digit pads of some phones cannot type.
enum class InputMode { Numeric, Decimal, Text };
InputMode InputModeFor(const BoxGrammar& grammar);

} // namespace grimhollow
