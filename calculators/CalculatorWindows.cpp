#include "calculators/CalculatorWindows.h"

#include "calculators/CalculatorWindow.h"
#include "shell/WindowOperations.h"

namespace grimhollow {

void RegisterCalculatorWindows() {
    WindowRegistry& registry = WindowRegistry::Instance();
    for (const Calculator* calculator : calculators::kAll) {
        registry.Register(calculator->window.name,
                          [calculator] { return new CalculatorWindow(*calculator); });
    }
}

} // namespace grimhollow
