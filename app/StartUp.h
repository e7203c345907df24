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

// Puts every window of the program into the window record: the shell's, the calculators' in the
// order the program introduces them, then the cube's.
void RegisterProgramWindows();

} // namespace grimhollow
