#pragma once

// The experience one monster is worth in a game of several players.

#include "core/Conversions.h"

#include <string>
#include <string_view>

namespace grimhollow {

// The base experience scaled by (2N + 1) / 3 for N players, stepped in double precision
// and stored as a Single. Raises CalculationError on an overflow.
Single MonsterExperience(Double baseExperience, Integer playerCount);

// The whole answer sentence from the two input texts.
std::string MonsterBaseExperienceAnswer(std::string_view baseExperienceText,
                                        std::string_view playerCountText);

} // namespace grimhollow
