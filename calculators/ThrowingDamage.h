#pragma once

// The throwing weapon's damage range: the melee calculation with dexterity for strength.

#include <string>
#include <string_view>

namespace grimhollow {

// The throwing window's whole answer sentence from its three input texts.
std::string ThrowingDamageAnswer(std::string_view dexterityText, std::string_view minimumText,
                                 std::string_view maximumText);

} // namespace grimhollow
