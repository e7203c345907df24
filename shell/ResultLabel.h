#pragma once

// The label that shows answers. It lays out and selects its text itself, so that its lines break
// only where the answer allows (core/LineBreaks.h): Qt's own layout breaks after any dash.

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QTextLayout>
#include <optional>

namespace grimhollow {

// Selectable by the mouse and copyable, and announced to assistive technology after every press
// that asks for an answer. Its text, and so what a screen reader reads, is the answer as it
// stands; only the layout keeps runs together.
class ResultLabel final : public QLabel {
public:
    explicit ResultLabel(QWidget* parent);
    ~ResultLabel() override;
    ResultLabel(const ResultLabel&) = delete;
    ResultLabel& operator=(const ResultLabel&) = delete;

    // The whole new text, or none where the label keeps what it shows; either way assistive
    // technology says what it shows now.
    void Show(const std::optional<QString>& text);

    // The selection, by offsets into the text; what is copied is exactly that part of the text.
    void Select(int start, int length);
    QString SelectedText() const;

    // The runs of the text that each line shows, top to bottom.
    QStringList ShownLines() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The layout as the label draws it, in the label's own coordinates.
    struct Layout;
    QRect TextBox() const;
    void LayOut(Layout& layout) const;
    // Between the characters nearest the point, or before the character under it.
    int OffsetAt(const QPoint& point,
                 QTextLine::CursorPosition where = QTextLine::CursorBetweenCharacters) const;
    void OfferSelection() const;
    void Copy(QClipboard::Mode mode) const;

    int anchor_ = 0;
    int caret_ = 0;
    QAccessible::Id announcement_ = 0;
};

// Show on the label that a control table made as a result label; any other label ends the
// program, as a mistake in the window's code.
void ShowResult(QLabel* result, const std::optional<QString>& text);

} // namespace grimhollow
