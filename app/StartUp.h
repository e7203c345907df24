#pragma once

// The program's start-up, shared by the entry point and the start-up benchmark so that the
// road measured is the one users take.

class QApplication;

namespace grimhollow {

// Begins what start-up can do before the QApplication exists, beside Qt's own start.
void BeginStartUp();

// Names the desktop entry, sets the shared look, puts every window into the window record and
// opens the splash.
void StartProgram(QApplication& application);

} // namespace grimhollow
