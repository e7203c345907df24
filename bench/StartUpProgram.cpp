// The program's own start-up, ending when the opening splash has first painted.

#include "app/StartUp.h"
#include "bench/FirstPaintReport.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    grimhollow::BeginStartUp();
    QApplication application(argc, argv);
    grimhollow::bench::ReportFirstPaint(application);
    grimhollow::StartProgram(application);
    return QApplication::exec();
}
