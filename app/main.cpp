// Grimhollow Data Base: a timed splash, a welcome window and a main menu that opens the
// calculator windows and the Horadric Cube formulae.
//
// Layers, each its own library, depending downwards only:
//   app          this entry point, its guarded start-up, and the start-up it shares with the
//                start-up benchmark
//   calculators  pure calculations (core only) beside their Qt windows
//   cube         the formula table (pure) beside its window
//   shell        window record and operations, shared look, control tables, shell windows
//   core         number types, exact text conversions, checked arithmetic; no Qt
//   platform     the little that differs between Linux and Windows, beside the shell and app

#include "app/GuardedStartUp.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The program reads no command line, and Qt would take its own options from it (-stylesheet
    // recolours every label, -reverse mirrors the windows): Qt gets the program's name alone.
    int qtArgumentCount = argc > 0 ? 1 : 0;
    const auto application = grimhollow::StartGuarded(qtArgumentCount, argv);
    const int status = QApplication::exec();
    // Windows closed at the end are deleted later; let that happen before Qt goes away.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
