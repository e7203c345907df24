/*
 * Works out the mana regained per second and puts it in a sentence. ManaRegenerationAnswer reads
 * both texts, takes the base rate from ManaPerSecond and calls ManaWithBonus only when the bonus
 * is not zero.
 */
#include "calculators/ManaRegeneration.h"

#include "core/CheckedArithmetic.h"

namespace grimhollow {

Single ManaPerSecond(Integer maximumMana) {
    return StoreAsSingle(static_cast<Double>(maximumMana) / 124.0);
}

Double ManaWithBonus(Single manaPerSecond, Integer manaBonus) {
    // The bonus applies to the rounded Single, so its rounding shows in the 15 digits.
    Double f = static_cast<Double>(manaBonus) / 100.0;
    // A bonus of 50 per cent makes the factor 0.5 + 1 = 1.5.
    f = f + 1.0;
    return StoreAsDouble(f * static_cast<Double>(manaPerSecond));
}

std::string ManaRegenerationAnswer(std::string_view maximumManaText,
                                   std::string_view manaBonusText) {
    static constexpr std::string_view kPrefix = "Mana Regeneration/second is: ";
    const Integer maximumMana = TextToInteger(maximumManaText);
    const Integer manaBonus = TextToInteger(manaBonusText);
    const Single manaPerSecond = ManaPerSecond(maximumMana);
    // Multiplying by 1 would keep the value but show the Single's rounding in 15 digits, so a zero
    // bonus prints the Single itself.
    if (manaBonus == 0) {
        return std::string(kPrefix) + SingleToText(manaPerSecond);
    }
    const Double manaWithBonus = ManaWithBonus(manaPerSecond, manaBonus);
    return std::string(kPrefix) + DoubleToText(manaWithBonus);
}

} // namespace grimhollow
