#include "shell/ResultLabel.h"

#include "core/LineBreaks.h"
#include "shell/Accessibility.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>

namespace grimhollow {

namespace {

// Qt breaks a line after a dash even where a no-break space follows it; a zero-width joiner
// holds the two together. (A word joiner would too, but Qt takes it from a fallback face, whose
// taller line moves every line below.)
constexpr QChar kJoiner(0x200D);

// The text with the spaces of each run kept together made no-break spaces, and a joiner after
// each of its dashes that a space follows; `joinedAt` takes the text offsets the joiners stand
// before, ascending.
QString LayoutText(const QString& text, QList<int>& joinedAt) {
    QString shown = text;
    const QByteArray utf8 = text.toUtf8();
    const auto offset = [&utf8](std::size_t bytes) {
        return static_cast<int>(
            QString::fromUtf8(utf8.first(static_cast<qsizetype>(bytes))).size());
    };
    // A run starts at a digit or a dash, so a space in it always has a character before it.
    for (const TextRun& run : RunsKeptTogether({utf8.constData(), std::size_t(utf8.size())})) {
        const int end = offset(run.start + run.length);
        for (int at = offset(run.start); at < end; ++at) {
            if (text.at(at) == u' ') {
                shown[at] = QChar::Nbsp;
                if (text.at(at - 1) == u'-') {
                    joinedAt.append(at);
                }
            }
        }
    }
    for (qsizetype k = joinedAt.size(); k-- > 0;) {
        shown.insert(joinedAt[k], kJoiner);
    }
    return shown;
}

} // namespace

// The text as laid out (LayoutText). Offsets into the text and into what is laid out differ by
// the joiners before them.
struct ResultLabel::Layout {
    QTextLayout text;
    QList<int> joinedAt; // the text offsets that a joiner stands before, ascending
    QRectF box;
    QPointF origin;

    int ToShown(int offset) const {
        return offset + static_cast<int>(std::count_if(joinedAt.begin(), joinedAt.end(),
                                                       [offset](int at) { return at < offset; }));
    }
    int FromShown(int shown) const {
        int offset = shown;
        for (qsizetype k = 0; k < joinedAt.size(); ++k) {
            offset -= joinedAt[k] + k < shown ? 1 : 0;
        }
        return offset;
    }
};

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    // A click gives the label the focus for Ctrl+C, while Tab still passes it by.
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
}

ResultLabel::~ResultLabel() {
    if (announcement_) {
        QAccessible::deleteAccessibleInterface(announcement_);
    }
}

void ResultLabel::Show(const std::optional<QString>& text) {
    if (text) {
        setText(*text);
        anchor_ = caret_ = 0;
        update();
    }
    // Only while assistive technology listens, and only what can be said.
    if (!QAccessible::isActive() || this->text().isEmpty()) {
        return;
    }
    if (!announcement_) {
        announcement_ = QAccessible::registerAccessibleInterface(NewAnnouncement(this));
    }
    QAccessibleEvent shown(QAccessible::accessibleInterface(announcement_),
                           QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

void ResultLabel::Select(int start, int length) {
    const int size = static_cast<int>(text().size());
    anchor_ = std::clamp(start, 0, size);
    caret_ = std::clamp(start + length, anchor_, size);
    update();
}

QString ResultLabel::SelectedText() const {
    return text().mid(std::min(anchor_, caret_), std::abs(caret_ - anchor_));
}

QStringList ResultLabel::ShownLines() const {
    Layout layout;
    LayOut(layout);
    QStringList lines;
    for (int i = 0; i < layout.text.lineCount(); ++i) {
        const QTextLine line = layout.text.lineAt(i);
        const int start = layout.FromShown(line.textStart());
        lines << text().mid(start, layout.FromShown(line.textStart() + line.textLength()) - start);
    }
    return lines;
}

// Where a plain label of the same settings puts its text: inside the margin, and indented on
// the aligned sides where a frame is drawn.
QRect ResultLabel::TextBox() const {
    QRect box = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const int indent = this->indent() < 0 && frameWidth()
                           ? fontMetrics().horizontalAdvance(u'x') / 2 - margin()
                           : this->indent();
    if (indent > 0) {
        box.adjust(align & Qt::AlignLeft ? indent : 0, align & Qt::AlignTop ? indent : 0,
                   align & Qt::AlignRight ? -indent : 0, align & Qt::AlignBottom ? -indent : 0);
    }
    return box;
}

// How a plain label of the same settings draws its text, line for line.
void ResultLabel::LayOut(Layout& layout) const {
    layout.box = TextBox();
    const QRectF& box = layout.box;
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    QTextLayout& text = layout.text;
    text.setText(LayoutText(this->text(), layout.joinedAt));
    text.setFont(font());
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
    text.setTextOption(option);
    text.setCacheEnabled(true);
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    text.beginLayout();
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
        line.setLineWidth(wordWrap() ? std::max<qreal>(0, box.width()) : 0x01000000);
        height = std::ceil(height + leading); // whole pixels, as a plain label
        qreal x = 0;
        if (align & Qt::AlignRight) {
            x = box.width() - line.horizontalAdvance();
        } else if (align & Qt::AlignHCenter) {
            x = (box.width() - line.horizontalAdvance()) / 2;
        }
        line.setPosition({x, height});
        height += line.ascent() + line.descent(); // QTextLine::height() rounds up
        if (height >= box.height()) {
            break;
        }
    }
    text.endLayout();
    qreal y = 0;
    if (align & Qt::AlignBottom) {
        y = box.height() - height;
    } else if (align & Qt::AlignVCenter) {
        y = (box.height() - height) / 2;
    }
    layout.origin = QPointF(box.x(), box.y() + y);
}

int ResultLabel::OffsetAt(const QPoint& point, QTextLine::CursorPosition where) const {
    Layout layout;
    LayOut(layout);
    if (layout.text.lineCount() == 0) {
        return 0;
    }
    const QPointF at = point - layout.origin;
    QTextLine line = layout.text.lineAt(layout.text.lineCount() - 1);
    for (int i = 0; i < layout.text.lineCount(); ++i) {
        if (at.y() < layout.text.lineAt(i).rect().bottom()) {
            line = layout.text.lineAt(i);
            break;
        }
    }
    return layout.FromShown(line.xToCursor(at.x(), where));
}

void ResultLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    Layout layout;
    LayOut(layout);
    QList<QTextLayout::FormatRange> selections;
    if (anchor_ != caret_) {
        QTextLayout::FormatRange selected;
        selected.start = layout.ToShown(std::min(anchor_, caret_));
        selected.length = layout.ToShown(std::max(anchor_, caret_)) - selected.start;
        selected.format.setBackground(palette().brush(QPalette::Highlight));
        selected.format.setForeground(palette().brush(QPalette::HighlightedText));
        selections << selected;
    }
    painter.setPen(palette().color(foregroundRole()));
    painter.setClipRect(layout.box);
    layout.text.draw(&painter, layout.origin, selections);
}

void ResultLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        anchor_ = caret_ = OffsetAt(event->position().toPoint());
        update();
    }
    event->accept();
}

void ResultLabel::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        caret_ = OffsetAt(event->position().toPoint());
        update();
    }
    event->accept();
}

void ResultLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OfferSelection();
    }
    event->accept();
}

// A double-click selects the word or number under the mouse.
void ResultLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return QLabel::mouseDoubleClickEvent(event);
    }
    const int at = OffsetAt(event->position().toPoint(), QTextLine::CursorOnCharacter);
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text());
    words.setPosition(at);
    const int start = words.isAtBoundary() ? at : static_cast<int>(words.toPreviousBoundary());
    words.setPosition(at);
    const qsizetype end = words.toNextBoundary();
    Select(std::max(start, 0), static_cast<int>(end < 0 ? text().size() : end) - start);
    OfferSelection();
    event->accept();
}

void ResultLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        if (anchor_ != caret_) {
            Copy(QClipboard::Clipboard);
        }
        event->accept();
    } else if (event->matches(QKeySequence::SelectAll)) {
        Select(0, static_cast<int>(text().size()));
        event->accept();
    } else {
        QLabel::keyPressEvent(event);
    }
}

// Qt's label offers a menu for links only.
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy =
        menu->addAction(QStringLiteral("&Copy"), this, [this] { Copy(QClipboard::Clipboard); });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(anchor_ != caret_);
    QAction* all = menu->addAction(QStringLiteral("Select &All"), this,
                                   [this] { Select(0, static_cast<int>(text().size())); });
    all->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
}

// Where the system has a selection to paste with the middle button, as X11 has.
void ResultLabel::OfferSelection() const {
    if (anchor_ != caret_ && QGuiApplication::clipboard()->supportsSelection()) {
        Copy(QClipboard::Selection);
    }
}

void ResultLabel::Copy(QClipboard::Mode mode) const {
    QGuiApplication::clipboard()->setText(SelectedText(), mode);
}

void ShowResult(QLabel* result, const std::optional<QString>& text) {
    auto* label = dynamic_cast<ResultLabel*>(result);
    if (!label) {
        qFatal("ShowResult: \"%s\" is no result label", qPrintable(result->objectName()));
    }
    label->Show(text);
}

} // namespace grimhollow
