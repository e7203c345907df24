/*
 * Builds the main menu from kMainMenuWindow: its layout shapes the base window, its control table
 * fills it, and the buttons are then connected.
 */
#include "shell/MainPageWindow.h"

#include "shell/ShellEntries.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QPushButton>

namespace grimhollow {

// The base constructor runs first, so the client area exists before BuildControls receives this.
MainPageWindow::MainPageWindow()
    : ProgramWindow(kMainMenuWindow.layout),
      controls_(BuildControls(this, kMainMenuWindow.controls)) {
    // The "GO!" buttons open the windows whose entries name them.
    ConnectOpeningButtons(windows::kMainMenu, controls_, this);
    connect(controls_.Get<QPushButton>(kMenuExitButton), &QPushButton::clicked, this,
            &MainPageWindow::Command7Click);
}

void MainPageWindow::Command7Click() {
    LeaveThroughClosingSplash(this);
}

} // namespace grimhollow
