#pragma once

// The calculators, each an entry of the window record defined beside its control table in its
// *Window.cpp, and the one list that puts their windows into the record.

#include "shell/WindowRegistry.h"

namespace grimhollow {

namespace calculators {

// Opens the throwing damage window.
extern const WindowEntry kMeleeDamage;

} // namespace calculators

// Puts every calculator window into the window record, in the order of the list.
void RegisterCalculatorWindows();

} // namespace grimhollow
