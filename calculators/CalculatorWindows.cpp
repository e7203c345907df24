#include "calculators/CalculatorWindows.h"

#include "calculators/CalculatorEntries.h"
#include "shell/RecordWindow.h"
#include "shell/WindowRegistry.h"

namespace grimhollow {

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    for (const WindowEntry* calculator : Calculators()) {
        registry.Register(*calculator, [calculator] { return new RecordWindow(*calculator); });
    }
}

} // namespace grimhollow
