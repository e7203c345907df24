#include "app/StartUp.h"

#include "calculators/CalculatorWindows.h"
#include "cube/CubeWindows.h"
#include "platform/Platform.h"
#include "shell/SharedStyle.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QApplication>

namespace grimhollow {

void BeginStartUp() {
    platform::ChooseWindowSystem();
    platform::BeginFontSetUp();
}

void StartProgram(QApplication& application) {
    // Before the shared look names its fonts.
    platform::AwaitFontSetUp();
    // The program's own window record decides when it ends; Qt's rule ignores tool windows.
    QApplication::setQuitOnLastWindowClosed(false);
    // A Wayland compositor matches the program to its desktop entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(GRIMHOLLOW_APP_ID));
    ApplySharedLook(application);

    RegisterProgramWindows();

    OpenWindow(windows::kOpeningSplash);
}

void RegisterProgramWindows() {
    RegisterShellWindows();
    RegisterCalculatorWindows();
    RegisterCubeWindows();
}

} // namespace grimhollow
