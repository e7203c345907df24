#pragma once

// The calculators' number types and the exact conversions between them and text.
// Readers round the exact decimal value of the text; writers round the exact binary value.

#include "core/CalculationError.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace grimhollow {

using Integer = std::int16_t;
using Single = float;
using Double = double;

Double TextToDouble(std::string_view text);
Single TextToSingle(std::string_view text);
Integer TextToInteger(std::string_view text);

std::string SingleToText(Single value);
std::string DoubleToText(Double value);
std::string IntegerToText(Integer value);

Integer RoundToInteger(Double value);
Single TruncateTowardZero(Single value);
Double TruncateTowardZero(Double value);

} // namespace grimhollow
