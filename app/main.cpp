// Grimhollow Data Base: a timed splash, a welcome window and a main menu that opens the
// calculator windows and the Horadric Cube formulae.
//
// Layers, each its own library, depending downwards only:
//   app          this entry point: registers every window's factory, then opens the splash
//   calculators  pure calculations (core only) beside their Qt windows
//   cube         the formula table (pure) beside its window
//   shell        window record and operations, shared look, control tables, shell windows
//   core         number types, exact text conversions, checked arithmetic; no Qt

#include "calculators/CalculatorWindows.h"
#include "cube/CubeWindows.h"
#include "shell/SharedLook.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The program's own window record decides when it ends; Qt's rule ignores tool windows.
    QApplication::setQuitOnLastWindowClosed(false);
    grimhollow::ApplySharedLook(application);

    grimhollow::RegisterShellWindows();
    grimhollow::RegisterCalculatorWindows();
    grimhollow::RegisterCubeWindows();

    grimhollow::OpenWindow(grimhollow::windows::kOpeningSplash);
    const int status = QApplication::exec();
    // Windows closed at the end are deleted later; let that happen before Qt goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
