/*
 * Typed texts become numbers, the numbers become a scaled range, and the range becomes the
 * sentence; an error thrown at one step skips the rest.
 */
#include "calculators/MeleeDamage.h"

namespace grimhollow {

namespace {

Integer WithStatBonus(Double stat, Double damage) {
    Double f = stat / 100;
    f = f + 1;
    // A fault in the three steps leaves a NaN or an infinity, which RoundToInteger rejects.
    return RoundToInteger(f * damage);
}

} // namespace

WeaponInputs ReadWeaponInputs(std::string_view statText, std::string_view minimumText,
                              std::string_view maximumText) {
    const Double stat = TextToDouble(statText);
    const Integer minimumDamage = TextToInteger(minimumText);
    // The maximum keeps a fraction that the minimum loses on reading: at stat 100 a typed 4.5 ends
    // as 9 here, but as 8 for the minimum.
    const Single maximumDamage = TextToSingle(maximumText);
    return {stat, minimumDamage, maximumDamage};
}

DamageRange FinalDamage(const WeaponInputs& inputs) {
    const Integer minimum = WithStatBonus(inputs.stat, inputs.minimumDamage);
    const Integer maximum = WithStatBonus(inputs.stat, inputs.maximumDamage);
    return {minimum, maximum};
}

std::string MeleeDamageAnswer(std::string_view strengthText, std::string_view minimumText,
                              std::string_view maximumText) {
    const WeaponInputs inputs = ReadWeaponInputs(strengthText, minimumText, maximumText);
    const DamageRange range = FinalDamage(inputs);
    return "The final damage that a character with strength of " + DoubleToText(inputs.stat) +
           " with this weapon will deal is  " + IntegerToText(range.minimum) + " - " +
           IntegerToText(range.maximum);
}

} // namespace grimhollow
