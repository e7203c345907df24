#pragma once

// Where an answer's lines must not break. Every view wraps a long answer at its spaces, and a
// break in "4 - 20" before or after the dash leaves a line that starts "- 20", read as minus
// twenty. The text stays exactly as it is: a view keeps these runs of it on one line.

#include <cstddef>
#include <string_view>
#include <vector>

namespace grimhollow {

// A run of the text, in bytes of its UTF-8.
struct TextRun {
    std::size_t start = 0;
    std::size_t length = 0;
};

// Each dash that a number (or its sign) follows, with the spaces between them, and with the number
// and spaces before it where it stands between two numbers, as in a range; runs that meet are one.
std::vector<TextRun> RunsKeptTogether(std::string_view text);

} // namespace grimhollow
