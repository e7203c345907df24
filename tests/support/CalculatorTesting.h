#pragma once

// Helpers for the calculator window tests: the window record's entry of each worked example's
// window, the set-up, and typing, clicking and dragging as a person does.

#include "app/StartUp.h"
#include "shell/ControlTable.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/WorkedExamples.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <string_view>
#include <utility>
#include <vector>

namespace grimhollow::testing {

// The program's look and every window a calculator test may open, the menu among them.
inline void SetUpCalculatorWindowTests() {
    SetUpWindowTests();
    RegisterProgramWindows();
}

// The window record's entry of the calculator's window; a worked example of a window the
// record lacks is a mistake in the test.
inline const WindowEntry& EntryOf(const CalculatorCase& calculator) {
    const WindowEntry* entry = WindowRegistry::Instance().Entry(calculator.window);
    if (!entry) {
        qFatal("%s: no window \"%.*s\" in the window record", calculator.tag,
               static_cast<int>(calculator.window.size()), calculator.window.data());
    }
    return *entry;
}

inline QStringList Names(const std::vector<std::string_view>& names) {
    QStringList list;
    for (std::string_view name : names) {
        list << ToQString(name);
    }
    return list;
}

// The window's boxes, and its option buttons, top to bottom.
inline QStringList Boxes(const CalculatorCase& calculator) {
    return Names(Boxes(EntryOf(calculator)));
}

inline QStringList Options(const CalculatorCase& calculator) {
    return Names(Options(EntryOf(calculator)));
}

inline QString CalculateButton(const CalculatorCase& calculator) {
    return ToQString(EntryOf(calculator).calculate);
}

inline QString CloseButton(const CalculatorCase& calculator) {
    return ToQString(EntryOf(calculator).close);
}

// The button of this window that opens another one, with that window's name; none where the
// window opens no other.
struct OpenedFromHere {
    QString button;
    std::string_view window;
};
inline std::vector<OpenedFromHere> OpeningButtons(const CalculatorCase& calculator) {
    std::vector<OpenedFromHere> opened;
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        if (entry->openedBy && entry->openedBy->window->Name() == calculator.window) {
            opened.push_back({ToQString(entry->openedBy->button), entry->Name()});
        }
    }
    return opened;
}

// Replaces the text of a box with real key clicks, so the box sees what a person types.
inline void Type(QWidget* window, const QString& box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QString BoxText(QWidget* window, const QString& box) {
    return Child<QLineEdit>(window, box)->text();
}

// A push button or an option button, clicked with the mouse.
inline void Click(QWidget* window, const QString& button) {
    QTest::mouseClick(Child<QAbstractButton>(window, button), Qt::LeftButton);
}

inline QString Calculate(QWidget* window, const CalculatorCase& calculator) {
    Click(window, CalculateButton(calculator));
    return ResultText(window);
}

// The window that a button of another window opens.
inline QWidget* OpenFrom(QWidget* opener, const QString& button, std::string_view window) {
    Click(opener, button);
    return FindOpenWindow(window);
}

// The calculator whose button opens this one; none where the menu opens it.
inline const WindowEntry* Opener(const CalculatorCase& calculator) {
    const auto& openedBy = EntryOf(calculator).openedBy;
    return openedBy && openedBy->window->kind == WindowKind::Calculator ? openedBy->window
                                                                        : nullptr;
}

// Opens the window as the program does: from its opener where it has one.
inline QWidget* Open(const CalculatorCase& calculator) {
    const WindowEntry* opener = Opener(calculator);
    if (!opener) {
        return OpenWindow(calculator.window);
    }
    return OpenFrom(OpenWindow(opener->Name()), ToQString(EntryOf(calculator).openedBy->button),
                    calculator.window);
}

// A row with a text too many or too few is a mistake in the row, not in the window.
inline void RequireOneTextPerBox(const QStringList& boxes, const QStringList& texts) {
    if (texts.size() != boxes.size()) {
        qFatal("%s: %lld texts for %lld boxes", QTest::currentDataTag(),
               static_cast<long long>(texts.size()), static_cast<long long>(boxes.size()));
    }
}

inline void TypeAll(QWidget* window, const QStringList& boxes, const QStringList& texts) {
    RequireOneTextPerBox(boxes, texts);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        Type(window, boxes[i], texts[i]);
    }
}

// Types the texts and clicks the option, as a player enters an example.
inline void Enter(QWidget* window, const CalculatorCase& calculator, const Example& example) {
    TypeAll(window, Boxes(calculator), example.typed);
    if (!example.choose.isEmpty()) {
        Click(window, example.choose);
    }
}

// The window, active as on the desktop, showing the answer to its example.
inline QWidget* ShowAnswer(const CalculatorCase& calculator) {
    QWidget* window = Open(calculator);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("%s did not become active", calculator.tag);
    }
    Enter(window, calculator, calculator.example);
    Calculate(window, calculator);
    return window;
}

// A drag with the left button held, from one point of the label to another.
inline void Drag(QLabel* label, QPoint from, QPoint to) {
    QTest::mousePress(label, Qt::LeftButton, {}, from);
    QMouseEvent drag(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &drag);
    QTest::mouseRelease(label, Qt::LeftButton, {}, to);
}

} // namespace grimhollow::testing
