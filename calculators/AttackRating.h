#pragma once

// A character's attack rating from its dexterity and the bonus of its equipped items.

#include "core/Conversions.h"

#include <string>
#include <string_view>

namespace grimhollow {

// 4 × dexterity − 28 + item bonus in 16-bit arithmetic, each step tested for overflow, held
// as a Single. Raises CalculationError on an overflow.
Single AttackRating(Integer dexterity, Integer itemBonus);

// The whole answer sentence from the two input texts.
std::string AttackRatingAnswer(std::string_view dexterityText, std::string_view itemBonusText);

} // namespace grimhollow
