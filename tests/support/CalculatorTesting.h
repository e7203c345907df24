#pragma once

// Helpers for the calculator window tests: their set-up, typing and clicking as a person does,
// the result text, the tab walk, and what assistive technology reads.

#include "calculators/CalculatorWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowOperations.h"
#include "support/WindowTesting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string_view>

namespace grimhollow::testing {

// Sentences that tests in more than one file compare.
inline const QString kError = QStringLiteral("Please enter a valid number.");
inline const QString kAskForDifficulty = QStringLiteral("Please Select a Diffeculty Level");
inline const QString kThreePlayers = QStringLiteral(
    "Monsters will have 3 times their hits and you will get 2.334 times more experience.");

// The program's look and every window a calculator test may open, the menu among them.
inline void SetUpCalculatorWindowTests() {
    SetUpWindowTests();
    RegisterShellWindows();
    RegisterCalculatorWindows();
}

template <typename Widget> Widget* Control(QWidget* window, const QString& name) {
    return Child<Widget>(window, name.toLatin1().constData());
}

// Replaces the text of a box with real key clicks, so the box sees what a person types.
inline void Type(QWidget* window, const QString& box, const QString& text) {
    QLineEdit* edit = Control<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QString BoxText(QWidget* window, const QString& box) {
    return Control<QLineEdit>(window, box)->text();
}

// A push button or an option button, clicked with the mouse.
inline void Click(QWidget* window, const QString& button) {
    QTest::mouseClick(Control<QAbstractButton>(window, button), Qt::LeftButton);
}

inline QString Result(QWidget* window) {
    return Control<QLabel>(window, QStringLiteral("lblResult"))->text();
}

inline QString Calculate(QWidget* window, const QString& button = QStringLiteral("cmdCalculate")) {
    Click(window, button);
    return Result(window);
}

// The window that a button of another window opens.
inline QWidget* OpenFrom(QWidget* opener, const QString& button, std::string_view window) {
    Click(opener, button);
    return WindowRegistry::Instance().Find(window);
}

// The object names of the focused control and of those that Tab moves on to, `stops` in all.
inline QStringList TabWalk(QWidget* window, int stops) {
    QStringList walk{window->focusWidget()->objectName()};
    while (walk.size() < stops) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        walk << window->focusWidget()->objectName();
    }
    return walk;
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

} // namespace grimhollow::testing
