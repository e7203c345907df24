#pragma once

namespace grimhollow {

// Puts the four shell windows into the window record.
void RegisterShellWindows();

} // namespace grimhollow
