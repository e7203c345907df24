#pragma once

// The calculators, each a row defined beside its control table in its *Window.cpp, and the
// one list that puts their windows into the window record.

#include <array>

namespace grimhollow {

struct Calculator;

namespace calculators {

extern const Calculator kMonsterBaseExperience;
extern const Calculator kExperienceAdded;
extern const Calculator kExperienceLoss;
extern const Calculator kMeleeDamage;
extern const Calculator kThrowingDamage;
extern const Calculator kAttackRating;
extern const Calculator kManaRegeneration;

inline constexpr std::array<const Calculator*, 7> kAll{
    &kMonsterBaseExperience, &kExperienceAdded, &kExperienceLoss,   &kMeleeDamage,
    &kThrowingDamage,        &kAttackRating,    &kManaRegeneration,
};

} // namespace calculators

// Puts every calculator window of the list into the window record.
void RegisterCalculatorWindows();

} // namespace grimhollow
