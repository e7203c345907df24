#pragma once

// What a screen reader meets in the program's windows where Qt's own account of them leaves it
// silent or wrong: a frame is a panel, not a window that is not active; an option button is named
// by the label of its group; an input box is heard as Tab reaches it, and with its whole text;
// and a result label's text is announced after every press that asks for an answer, whether or
// not the text changed.

class QAccessibleInterface;
class QLabel;

namespace grimhollow {

// Once for the program, before the first control is made; BuildControls sees to it.
void InstallAccessibility();

// What a screen reader is told after each press: the label's text, as a notification. The
// caller registers it and deletes it with the label.
QAccessibleInterface* NewAnnouncement(QLabel* label);

} // namespace grimhollow
