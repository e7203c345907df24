#include "calculators/CalculatorWindows.h"

#include "calculators/MonsterBaseExperienceWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

namespace grimhollow {

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    registry.Register(windows::kMonsterBaseExperience,
                      [] { return new MonsterBaseExperienceWindow; });
}

} // namespace grimhollow
