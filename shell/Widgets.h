#pragma once

// The program's own kinds of control, where Qt's stock ones fall short of the desktop the
// windows were drawn for or of what assistive technology needs.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <optional>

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

// A label that shows answers: selectable by the mouse and copyable, and announced to assistive
// technology after every press that asks for an answer.
class ResultLabel final : public QLabel {
public:
    explicit ResultLabel(QWidget* parent);
    ~ResultLabel() override;
    ResultLabel(const ResultLabel&) = delete;
    ResultLabel& operator=(const ResultLabel&) = delete;

    // The whole new text, or none where the label keeps what it shows; either way assistive
    // technology says what it shows now.
    void Show(const std::optional<QString>& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QAccessible::Id announcement_ = 0;
};

// An option button answers a click anywhere in its box, as on the desktop the layout was made
// for, not only on its indicator and caption.
class OptionButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// Show on the label that a control table made as a result label; any other label ends the
// program, as a mistake in the window's code.
void ShowResult(QLabel* result, const std::optional<QString>& text);

} // namespace grimhollow
