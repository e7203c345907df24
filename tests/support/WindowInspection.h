#pragma once

// What window tests read off a window as a player or assistive technology meets it: the open
// window of a name, the focus chain, where the window stands, its accessible texts and its result.

#include "shell/WindowOperations.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string_view>

namespace grimhollow::testing {

// The window of that name in the window record, or null when it is not open; opens nothing.
inline QWidget* FindOpenWindow(std::string_view name) {
    return WindowRegistry::Instance().Find(name);
}

// The focus chain as Tab (or Shift+Tab) walks it: the focused control's name before each of
// `steps` key presses.
inline QStringList TabWalk(QWidget* window, int steps, Qt::KeyboardModifiers modifiers = {}) {
    QStringList walk;
    for (int i = 0; i < steps; ++i) {
        QWidget* focus = window->focusWidget();
        walk << (focus ? focus->objectName() : QStringLiteral("<none>"));
        QTest::keyClick(focus ? focus : window, Qt::Key_Tab, modifiers);
    }
    return walk;
}

// Centred on the primary screen as the program places a window: the window itself, before the
// window system adds its frame, so the frame's centre may lie up to half the frame off.
inline bool IsCentredOnScreen(const QWidget* window) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint offCentre = window->frameGeometry().center() - screen.center();
    const QSize frame = window->frameGeometry().size() - window->size();
    return qAbs(offCentre.x()) <= frame.width() / 2 + 1 &&
           qAbs(offCentre.y()) <= frame.height() / 2 + 1;
}

inline QAccessibleInterface* Accessible(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control);
}

inline QString AccessibleName(QWidget* control) {
    return Accessible(control)->text(QAccessible::Name);
}

inline QString AccessibleDescription(QWidget* control) {
    return Accessible(control)->text(QAccessible::Description);
}

// The text of the window's result label, the one its entry in the record names.
inline QString ResultText(QWidget* window) {
    const WindowEntry* entry = WindowRegistry::Instance().Entry(window->objectName().toStdString());
    return Child<QLabel>(window, entry ? entry->result : std::string_view())->text();
}

} // namespace grimhollow::testing
