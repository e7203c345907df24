#pragma once

// The damage range of a weapon in the hands of a character: each point of the character's stat
// (strength for a melee weapon, dexterity for a throwing one) adds one per cent to each end.

#include "core/Conversions.h"

#include <string>
#include <string_view>

namespace grimhollow {

// The three typed values, each in the type the damage windows store it in.
struct WeaponInputs {
    Double stat;
    Integer minimumDamage;
    Single maximumDamage;
};

struct DamageRange {
    Integer minimum;
    Integer maximum;
};

// Reads the stat by TextToDouble, the minimum by TextToInteger, the maximum by TextToSingle,
// in that order. Raises CalculationError on a text that is not a number or out of range.
WeaponInputs ReadWeaponInputs(std::string_view statText, std::string_view minimumText,
                              std::string_view maximumText);

// Each end times (stat / 100 + 1), the factor stepped afresh for each end in double precision,
// then rounded half to even. Raises CalculationError on a floating fault or an end past 16 bits.
DamageRange FinalDamage(const WeaponInputs& inputs);

// The melee window's whole answer sentence from its three input texts.
std::string MeleeDamageAnswer(std::string_view strengthText, std::string_view minimumText,
                              std::string_view maximumText);

} // namespace grimhollow
