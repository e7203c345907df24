#pragma once

// The entry point's start-up, guarded so that a system the program cannot start on (no display,
// no platform plugin, too little memory, no thread to be had) ends it with a message and
// status 1 rather than an abort or a wait without end.

#include <QApplication>
#include <memory>

namespace grimhollow {

// Builds the application and opens the first window, as StartProgram does.
std::unique_ptr<QApplication> StartGuarded(int& argc, char** argv);

} // namespace grimhollow
