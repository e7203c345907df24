#pragma once

namespace grimhollow {

// Puts the calculator windows into the window record.
void RegisterCalculatorWindows();

} // namespace grimhollow
