/*
 * Registers each listed calculator with a factory that makes a new CalculatorWindow from its
 * entry.
 */
#include "calculators/CalculatorWindows.h"

#include "calculators/CalculatorEntries.h"
#include "calculators/CalculatorWindow.h"

namespace grimhollow {

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    for (const WindowEntry* calculator : Calculators()) {
        // Captures the pointer by value, since the loop variable is gone once registration ends.
        registry.Register(*calculator, [calculator] { return new CalculatorWindow(*calculator); });
    }
}

} // namespace grimhollow
