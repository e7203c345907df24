#include "shell/Widgets.h"

#include "shell/Accessibility.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMenu>

namespace grimhollow {

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(parent) {
    setText(text);
}

QRect TextBox::CharacterRect(int offset) const {
    const QFontMetrics metrics(font());
    const QString shown = text();
    const int x = cursorRect().center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                  metrics.horizontalAdvance(shown.left(cursorPosition()));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 1;
    const QRect line(x, cursorRect().top(), width, cursorRect().height());
    return QRect(mapToGlobal(line.topLeft()), line.size());
}

ResultLabel::ResultLabel(QWidget* parent) : QLabel(parent) {
    // Selectable by the mouse only: a click gives the label the focus for Ctrl+C, while Tab
    // still passes it by.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

ResultLabel::~ResultLabel() {
    if (announcement_) {
        QAccessible::deleteAccessibleInterface(announcement_);
    }
}

void ResultLabel::Show(const std::optional<QString>& text) {
    if (text) {
        setText(*text);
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

// Qt's label offers a menu for links only.
void ResultLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(QStringLiteral("&Copy"), this, [this] {
        QGuiApplication::clipboard()->setText(selectedText());
    });
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(hasSelectedText());
    QAction* all = menu->addAction(QStringLiteral("Select &All"), this,
                                   [this] { setSelection(0, static_cast<int>(text().size())); });
    all->setEnabled(!text().isEmpty());
    menu->popup(event->globalPos());
}

void ShowResult(QLabel* result, const std::optional<QString>& text) {
    auto* label = dynamic_cast<ResultLabel*>(result);
    if (!label) {
        qFatal("ShowResult: \"%s\" is no result label", qPrintable(result->objectName()));
    }
    label->Show(text);
}

} // namespace grimhollow
