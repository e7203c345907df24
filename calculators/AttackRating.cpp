#include "calculators/AttackRating.h"

#include "core/CheckedArithmetic.h"

namespace grimhollow {

Single AttackRating(Integer dexterity, Integer itemBonus) {
    // The order is the game's: a product past the range fails even when the later steps would
    // bring it back.
    const Integer a = CheckedMultiply(dexterity, Integer{4});
    const Integer b = CheckedSubtract(a, Integer{28});
    const Integer c = CheckedAdd(b, itemBonus);
    return static_cast<Single>(c);
}

std::string AttackRatingAnswer(std::string_view dexterityText, std::string_view itemBonusText) {
    const Integer dexterity = TextToInteger(dexterityText);
    const Integer itemBonus = TextToInteger(itemBonusText);
    const Single attackRating = AttackRating(dexterity, itemBonus);
    return "Attack rating is: " + SingleToText(attackRating);
}

} // namespace grimhollow
