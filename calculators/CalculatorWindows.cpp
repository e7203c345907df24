#include "calculators/CalculatorWindows.h"

#include "calculators/CalculatorWindow.h"

#include <array>

namespace grimhollow {

namespace calculators {

extern const WindowEntry kMonsterBaseExperience;
extern const WindowEntry kAttackRating;
extern const WindowEntry kManaRegeneration;
extern const WindowEntry kExperienceAdded;
extern const WindowEntry kExperienceLoss;
extern const WindowEntry kThrowingDamage;

} // namespace calculators

namespace {

// In the order the program introduces them.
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

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    for (const WindowEntry* calculator : kAll) {
        registry.Register(*calculator, [calculator] { return new CalculatorWindow(*calculator); });
    }
}

} // namespace grimhollow
