#pragma once

// What a screen reader meets in the program's windows where Qt's own account of them leaves it
// silent or wrong: a frame is a panel, not a window that is not active; an option button is named
// by the label of its group; an input box is heard as Tab reaches it, and with its whole text;
// and the result label's text is announced after every press that asks for an answer, whether or
// not the text changed.

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace grimhollow {

// Once for the program, before the first control is made; BuildControls sees to it.
void InstallAccessibility();

QLineEdit* MakeTextBox(const QString& text, QWidget* parent);

// A result label, made without text. The mouse selects its text; Ctrl+C and the label's context
// menu copy it.
QLabel* MakeResultLabel(QWidget* parent);

// The whole new text of a label that MakeResultLabel made, or none where it keeps what it shows;
// either way assistive technology says what it shows now. Any other label ends the program.
void ShowResult(QLabel* result, const std::optional<QString>& text);

} // namespace grimhollow
