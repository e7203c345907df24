#pragma once

// An independent reading of the number grammar for the reader targets: the grammar matched by a
// plain scan, and the value rounded by the C library's correctly rounded strtod and strtof.

#include <optional>
#include <string>
#include <string_view>

namespace grimhollow::fuzz {

// The text with blanks and group separators removed when it is a number; else none.
std::optional<std::string> CleanNumber(std::string_view text);

// The significant digits of a clean number's mantissa, leading and trailing zeros dropped.
std::size_t SignificantDigits(std::string_view clean);

} // namespace grimhollow::fuzz
