#pragma once

class QWidget;

namespace grimhollow {

// Puts the four shell windows into the window record.
void RegisterShellWindows();

// "Exit" and "EXIT": beep, show the closing splash, close the window whose button was pressed.
void LeaveThroughClosingSplash(QWidget* from);

} // namespace grimhollow
