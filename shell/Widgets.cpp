/*
 * Gives the text box its text after construction and works out where a character stands on the
 * screen.
 */
#include "shell/Widgets.h"

#include <QFontMetrics>

namespace grimhollow {

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
    setText(text);
}

QRect TextBox::CharacterRect(int offset) const {
    const QFontMetrics metrics(font());
    const QString shown = text();
    // Measured from the caret: with the caret at 2, offset 5 lies the width of characters 2 to 4
    // further right.
    const int x = cursorRect().center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    const QRect line(x, cursorRect().top(), width, cursorRect().height());
    return QRect(mapToGlobal(line.topLeft()), line.size());
}

} // namespace grimhollow
