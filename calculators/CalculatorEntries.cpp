/*
 * Gathers the calculators' entries, each defined in another source file, into one fixed list
 * handed out as a span.
 */
#include "calculators/CalculatorEntries.h"

#include <array>

namespace grimhollow {

namespace calculators {

// kMeleeDamage is not repeated here because the header already declares it.
extern const WindowEntry kMonsterBaseExperience;
extern const WindowEntry kAttackRating;
extern const WindowEntry kManaRegeneration;
extern const WindowEntry kExperienceAdded;
extern const WindowEntry kExperienceLoss;
extern const WindowEntry kThrowingDamage;

} // namespace calculators

namespace {

// Holds addresses only, so it does not matter whether this list or the entries are initialised
// first.
const auto kAll = std::to_array<const WindowEntry*>({
    &calculators::kMonsterBaseExperience,
    &calculators::kAttackRating,
    &calculators::kManaRegeneration,
    &calculators::kExperienceAdded,
    &calculators::kExperienceLoss,
    &calculators::kMeleeDamage,
    &calculators::kThrowingDamage,
});

} // namespace

std::span<const WindowEntry* const> Calculators() {
    return kAll;
}

} // namespace grimhollow
