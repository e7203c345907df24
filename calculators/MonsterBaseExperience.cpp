/*
 * Scales a monster's base experience by the number of players and reports the result as a whole
 * number.
 */
#include "calculators/MonsterBaseExperience.h"

#include "core/CheckedArithmetic.h"

namespace grimhollow {

Single MonsterExperience(Double baseExperience, Integer playerCount) {
    const Double d = CheckedSubtract(playerCount, Integer{1});
    // The order of these steps is the game's: each product rounds on its own.
    Double q = 2.0 / 3.0;
    // For base 100 and 4 players, q goes from about 66.67 to 200 and then 300; with one player d
    // is 0 and the base comes back unscaled.
    q = q * baseExperience;
    q = q * d;
    q = q + baseExperience;
    return StoreAsSingle(q);
}

std::string MonsterBaseExperienceAnswer(std::string_view baseExperienceText,
                                        std::string_view playerCountText) {
    const Double baseExperience = TextToDouble(baseExperienceText);
    const Integer playerCount = TextToInteger(playerCountText);
    const Single monsterExperience = MonsterExperience(baseExperience, playerCount);
    // The value was rounded to a Single before this truncation, so a double a hair under 300
    // prints as 300, not 299, while 166.67 prints as 166.
    return "Monster's Base Experience is: " + SingleToText(TruncateTowardZero(monsterExperience));
}

} // namespace grimhollow
