#pragma once

// Puts the calculators' windows into the window record.

namespace grimhollow {

// Puts every calculator window into the window record, in the order of the list.
void RegisterCalculatorWindows();

} // namespace grimhollow
