#pragma once

// The mana a character regains per second: maximum mana over 124, raised by an item bonus in
// per cent.

#include "core/Conversions.h"

#include <string>
#include <string_view>

namespace grimhollow {

// Maximum mana over 124 in double precision, stored as a Single.
Single ManaPerSecond(Integer maximumMana);

// The Single regeneration raised by the bonus per cent, stepped in double precision and stored
// as a Double.
Double ManaWithBonus(Single manaPerSecond, Integer manaBonus);

// The whole answer sentence from the two input texts: 7 digits without a bonus, 15 with one.
std::string ManaRegenerationAnswer(std::string_view maximumManaText,
                                   std::string_view manaBonusText);

} // namespace grimhollow
