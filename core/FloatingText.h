#pragma once

// The floating conversions the readers and writers stand on, behind one seam: the standard
// library's where it has them; where it lacks them (the libc++ of the web edition's compiler),
// the kept, correctly rounded fast_float for reading and the C library's exact printf for
// writing.

#include <optional>
#include <string_view>

namespace grimhollow {

// The nearest Floating (float or double) to a checked number text: an optional "-", digits with
// a point, an optional exponent; no commas, no blanks. None where that lies beyond the type's
// range either way: too large, or so small that it rounds to zero.
template <typename Floating> std::optional<Floating> NearestFloating(std::string_view number);

// The finite, nonnegative value's exact binary value rounded to 1 + fractionDigits significant
// digits, ties to even, as "d.ddde+XX" with at least two exponent digits; returns the end.
char* WriteScientific(char* first, char* last, double value, int fractionDigits);

} // namespace grimhollow
