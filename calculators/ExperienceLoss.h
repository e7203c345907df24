#pragma once

// The experience a character loses on death in Nightmare or Hell.

#include "core/Conversions.h"

#include <string>
#include <string_view>

namespace grimhollow {

// Which option button is selected; None before the player has chosen one.
enum class Difficulty { None, Nightmare, Hell };

inline constexpr Double kNightmareLossRate = 0.05;
inline constexpr Double kHellLossRate = 0.1;

// The loss before the cut: (nextLevelExperience - startExperience) * rate in double precision,
// where the difference alone may pass the Double range without fault.
Double ExperienceLossBeforeCut(Double startExperience, Double nextLevelExperience, Double rate);

// The whole answer sentence from the two input texts, both read before the difficulty is
// looked at; with no difficulty it is the window's request to choose one.
std::string ExperienceLossAnswer(std::string_view startExperienceText,
                                 std::string_view nextLevelExperienceText, Difficulty difficulty);

} // namespace grimhollow
