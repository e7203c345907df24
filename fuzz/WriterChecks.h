#pragma once

// The writers' property, shared by SingleToText and DoubleToText: the text is in the number
// format and reads back to the value rounded to the writer's significant digits.

#include <string_view>

namespace grimhollow::fuzz {

void RequireWrittenValue(double value, std::string_view text, int digits);

} // namespace grimhollow::fuzz
