#include "calculators/CalculatorWindows.h"

#include "calculators/AttackRatingWindow.h"
#include "calculators/ExperienceAddedWindow.h"
#include "calculators/ExperienceLossWindow.h"
#include "calculators/ManaRegenerationWindow.h"
#include "calculators/MeleeDamageWindow.h"
#include "calculators/MonsterBaseExperienceWindow.h"
#include "calculators/ThrowingDamageWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

namespace grimhollow {

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(windows::kMonsterBaseExperience,
                      [] { return new MonsterBaseExperienceWindow; });
    registry.Register(windows::kExperienceAdded, [] { return new ExperienceAddedWindow; });
    registry.Register(windows::kExperienceLoss, [] { return new ExperienceLossWindow; });
    registry.Register(windows::kMeleeDamage, [] { return new MeleeDamageWindow; });
    registry.Register(windows::kThrowingDamage, [] { return new ThrowingDamageWindow; });
    registry.Register(windows::kAttackRating, [] { return new AttackRatingWindow; });
    registry.Register(windows::kManaRegeneration, [] { return new ManaRegenerationWindow; });
}

} // namespace grimhollow
