#pragma once

// The program's start-up, shared by the entry point and the start-up benchmark so that the
// road measured is the one users take.

class QApplication;

namespace grimhollow {

// Names the desktop entry, sets the shared look, puts every window into the window record and
// opens the splash.
void StartProgram(QApplication& application);

} // namespace grimhollow
