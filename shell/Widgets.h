#pragma once

// The program's own kinds of control, where Qt's stock ones fall short of the desktop the
// windows were drawn for or of what assistive technology needs.

#include <QLineEdit>
#include <QRadioButton>

namespace grimhollow {

// An input box whose account for assistive technology is the program's own (Accessibility.h).
class TextBox final : public QLineEdit {
public:
    // The text is set once the box is a TextBox: assistive technology may ask what the box is
    // as soon as it has text. Set so, the box also tells where its caret stands at once. Made
    // with its text, it would tell that first as Tab brings it the focus, before Qt tells of the
    // focus, and a screen reader hearing of the caret first takes it for the focus and says
    // nothing.
    TextBox(const QString& text, QWidget* parent);

    // Where the character at the offset stands on the screen.
    QRect CharacterRect(int offset) const;
};

// An option button answers a click anywhere in its box, as on the desktop the layout was made
// for, not only on its indicator and caption.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace grimhollow
