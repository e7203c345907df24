/*
 * Builds the welcome window from its entry and connects its two buttons, one to the main menu and
 * one to the closing splash.
 */
#include "shell/StartUpWindow.h"

#include "shell/ShellEntries.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QPushButton>

namespace grimhollow {

StartUpWindow::StartUpWindow()
    : ProgramWindow(kWelcomeWindow.layout),
      controls_(BuildControls(this, kWelcomeWindow.controls)) {
    connect(controls_.Get<QPushButton>(kStartButton), &QPushButton::clicked, this,
            &StartUpWindow::Command1Click);
    connect(controls_.Get<QPushButton>(kWelcomeExitButton), &QPushButton::clicked, this,
            &StartUpWindow::Command2Click);
}

void StartUpWindow::Command1Click() {
    // Open first: closing the last open window would end the program before the menu came up.
    OpenWindow(windows::kMainMenu);
    CloseWindow(this);
}

void StartUpWindow::Command2Click() {
    LeaveThroughClosingSplash(this);
}

} // namespace grimhollow
