#pragma once

// One style, one palette, the dialog font and the icon for the whole program, so that it looks
// the same under any desktop theme.

class QApplication;

namespace grimhollow {

// Called once, before any window.
void ApplySharedLook(QApplication& application);

} // namespace grimhollow
