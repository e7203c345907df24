#include "calculators/ThrowingDamage.h"

#include "calculators/MeleeDamage.h"

namespace grimhollow {

std::string ThrowingDamageAnswer(std::string_view dexterityText, std::string_view minimumText,
                                 std::string_view maximumText) {
    const DamageRange range =
        FinalDamage(ReadWeaponInputs(dexterityText, minimumText, maximumText));
    // Unlike the melee sentence, this one does not repeat the typed stat.
    return "The final damage that your character with this weapon will deal is  " +
           IntegerToText(range.minimum) + " - " + IntegerToText(range.maximum);
}

} // namespace grimhollow
