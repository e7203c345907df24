#include "shell/Accessibility.h"

#include "shell/Widgets.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QWindow>

namespace grimhollow {

namespace {

// What a screen reader is told after each press: the label's text, as a notification. Screen
// readers read no label whose text changes, but they read a notification as it shows. It is a
// view of the label's text outside the window's tree, so that a reader walking the window meets
// the label once, and nothing announces it as the window opens.
class Announcement final : public QAccessibleInterface {
public:
    explicit Announcement(QLabel* label) : label_(label) {}

    bool isValid() const override { return !label_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return isValid() ? Label()->window() : nullptr; }
    QAccessibleInterface* parent() const override { return Label(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && isValid() ? label_->text() : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return isValid() ? Label()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessibleInterface* Label() const { return QAccessible::queryAccessibleInterface(label_); }

    QPointer<QLabel> label_;
};

// Qt's own account of a box, but with its text as one run of attributes: Qt gives each character
// an empty run of its own, and the screen reader, reading the text run by run, drops the last
// character ("50" is read as "5").
class TextBoxInterface final : public QAccessibleWidget,
                               public QAccessibleTextInterface,
                               public QAccessibleEditableTextInterface {
public:
    explicit TextBoxInterface(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    // The name comes from the prompt whose buddy the box is.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Value ? Box()->text() : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind == QAccessible::Value) {
            Box()->setText(text);
        } else {
            QAccessibleWidget::setText(kind, text);
        }
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Box()->isReadOnly();
        state.readOnly = Box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(int start, int end) const override {
        return start > end ? QString() : Box()->text().mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Box()->text().size()); }
    QString attributes(int offset, int* start, int* end) const override {
        const bool inside = offset >= 0 && offset <= characterCount();
        *start = inside ? 0 : -1;
        *end = inside ? characterCount() : -1;
        return {};
    }
    int cursorPosition() const override { return Box()->cursorPosition(); }
    void setCursorPosition(int position) override { Box()->setCursorPosition(position); }
    int selectionCount() const override { return Box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index == 0 && Box()->hasSelectedText()) {
            *start = Box()->selectionStart();
            *end = *start + static_cast<int>(Box()->selectedText().size());
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) {
            Box()->deselect();
        }
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) {
            Box()->setSelection(start, end - start);
        }
    }
    // Offset -2 is the caret's.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, start, end);
    }
    QRect characterRect(int offset) const override { return Box()->CharacterRect(offset); }
    int offsetAtPoint(const QPoint& point) const override {
        return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override {
        Box()->setCursorPosition(end);
        Box()->setCursorPosition(start);
    }

    void deleteText(int start, int end) override {
        Box()->setText(Box()->text().remove(start, end - start));
    }
    void insertText(int offset, const QString& text) override {
        Box()->setText(Box()->text().insert(offset, text));
        Box()->setCursorPosition(offset + static_cast<int>(text.size()));
    }
    void replaceText(int start, int end, const QString& text) override {
        Box()->setText(Box()->text().replace(start, end - start, text));
    }

private:
    TextBox* Box() const { return static_cast<TextBox*>(widget()); }
    int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// An option button as Qt tells of it (its caption, whether it is chosen, the toggle a screen
// reader chooses with), with one addition: a label whose buddy is an option button names that
// button's whole group, as the screen reader says on entering the group.
class OptionInterface final : public QAccessibleWidget {
public:
    explicit OptionInterface(QAbstractButton* button)
        : QAccessibleWidget(button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return Button()->text();
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Button()->isChecked();
        state.pressed = Button()->isDown();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }

    // A screen reader chooses as setChecked does, without a click.
    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            if (widget()->isEnabled()) {
                Button()->toggle();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto relations = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Label)) {
            return relations;
        }
        // A named panel that the button stands on without being inside it names its group as
        // well, as a screen reader says the panel of the buttons inside one.
        for (QObject* sibling : widget()->parentWidget()->children()) {
            auto* panel = qobject_cast<QFrame*>(sibling);
            if (panel && panel->metaObject() == &QFrame::staticMetaObject &&
                !panel->accessibleName().isEmpty() &&
                panel->geometry().contains(widget()->geometry())) {
                relations.append(
                    {QAccessible::queryAccessibleInterface(panel), QAccessible::Label});
            }
        }
        const QButtonGroup* group = Button()->group();
        if (!group) {
            return relations;
        }
        const QList<QAbstractButton*> members = group->buttons();
        for (QLabel* label : widget()->window()->findChildren<QLabel*>()) {
            auto* buddy = qobject_cast<QAbstractButton*>(label->buddy());
            if (buddy && buddy != widget() && members.contains(buddy)) {
                relations.append(
                    {QAccessible::queryAccessibleInterface(label), QAccessible::Label});
            }
        }
        return relations;
    }

private:
    QAbstractButton* Button() const { return static_cast<QAbstractButton*>(widget()); }
};

// Qt calls a plain frame a "frame", which screen readers take for a window; inside one that is
// not active they ignore the focus. A frame here only groups controls: a panel.
QAccessibleInterface* ProgramInterface(const QString& className, QObject* object) {
    if (object->metaObject() == &QFrame::staticMetaObject) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    }
    if (auto* box = dynamic_cast<TextBox*>(object)) {
        return new TextBoxInterface(box);
    }
    if (className == QLatin1String("QRadioButton")) {
        return new OptionInterface(static_cast<QRadioButton*>(object));
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

QAccessibleInterface* NewAnnouncement(QLabel* label) {
    return new Announcement(label);
}

} // namespace grimhollow
