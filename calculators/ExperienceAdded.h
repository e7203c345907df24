#pragma once

// The fixed hit-point and experience multipliers of a game of one to eight players.

#include "core/Conversions.h"

#include <optional>
#include <string>
#include <string_view>

namespace grimhollow {

// The whole answer sentence from the input text; none for a count outside 1 to 8, where the
// window leaves its result label as it was. Raises CalculationError when the text does not read.
std::optional<std::string> ExperienceAddedAnswer(std::string_view playerCountText);

} // namespace grimhollow
