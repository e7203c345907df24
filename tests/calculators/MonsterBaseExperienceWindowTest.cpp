// The monster base experience window: typed inputs and clicks against the shown text,
// and the calculator window pattern that every calculator shares.

#include "calculators/CalculatorWindows.h"
#include "shell/SharedLook.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::WindowRecordGuard;

namespace {

// Shown in the result label in place of an answer, with no prefix before it.
const QString kError = QStringLiteral("Please enter a valid number.");

QWidget* OpenCalculator() {
    return OpenWindow(windows::kMonsterBaseExperience);
}

// Clears the box first, so a second call replaces the text: "3" followed by "1" leaves "1", not
// "31". The text goes in as key events, the way a player types it, and an empty text just leaves
// the box empty.
void Type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The label is read straight after the click. QTest delivers the click before mouseClick returns,
// so this works only while the button's handler writes its answer directly and does not defer it.
QString Calculate(QWidget* window) {
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
    return Child<QLabel>(window, "lblResult")->text();
}

} // namespace

// Drives the real window through its object names: txtX and txtN for input, cmdCalculate and
// cmdClose for the buttons, lblResult for the answer. Renaming one of them in the window breaks
// these tests. Each test creates its WindowRecordGuard before it opens a window, so the record
// covers everything the test does.
class MonsterBaseExperienceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, before the other slots. The shell windows are registered as well as
    // the calculators because one test opens the main menu beside the calculator.
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
    }

    // Qt Test calls this before calculate() and then runs calculate() once for each row. The
    // column names and types must match the QFETCH lines there.
    void calculate_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("shown");
        QTest::newRow("two players") << "100"
                                     << "2"
                                     << "Monster's Base Experience is: 166";
        QTest::newRow("seven players") << "100"
                                       << "7"
                                       << "Monster's Base Experience is: 500";
        QTest::newRow("grouped digits") << "17,270,791"
                                        << "1"
                                        << "Monster's Base Experience is: 1.727079E+07";
        // An empty box is an error and is not read as 0, which would give 33.
        QTest::newRow("empty count") << "100"
                                     << "" << kError;
        QTest::newRow("letters") << "abc"
                                 << "2" << kError;
        // 1E+38 * 17 / 3 is about 5.67E+38, past the largest Single of about 3.4E+38.
        QTest::newRow("overflow") << "1E+38"
                                  << "8" << kError;
    }

    void calculate() {
        QFETCH(QString, x);
        QFETCH(QString, n);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "txtX", x);
        Type(window, "txtN", n);
        QCOMPARE(Calculate(window), shown);
        // The second click must show the same text, so an answer replaces the label's text and is
        // never appended to it.
        QCOMPARE(Calculate(window), shown);
        // The handler never writes the input boxes.
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "txtN")->text(), n);
        // This holds for the error rows too: bad input is reported in the label alone.
        QCOMPARE(record.beeps, 0);
    }

    void aCorrectedBoxReplacesTheErrorText() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "txtX", "100");
        // txtN is still empty here, so this first click has to fail. Only that box is filled in
        // afterwards, and the 100 in txtX must still count: 100 * 9 / 3 = 300.
        QCOMPARE(Calculate(window), kError);
        Type(window, "txtN", "4");
        QCOMPARE(Calculate(window), QStringLiteral("Monster's Base Experience is: 300"));
    }

    void opensEmptyWithTheFocusOnTheFirstBox() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), QString());
        QStringList walk;
        // Each name is noted before Tab is pressed, so the first entry is the focus on opening.
        // Five steps over four controls also show that Tab wraps round to the first box.
        for (int i = 0; i < 5; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"txtX", "txtN", "cmdCalculate", "cmdClose", "txtX"}));
    }

    void enterOnTheFocusedCalculateButtonCalculates() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "txtX", "600");
        Type(window, "txtN", "3");
        QTest::keyClick(Child<QPushButton>(window, "cmdCalculate"), Qt::Key_Return);
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(),
                 QStringLiteral("Monster's Base Experience is: 1400"));
        // Enter in a box presses nothing: no button is the window's default.
        Type(window, "txtN", "1");
        // Had this key calculated, the label would now read 600, the answer for one player.
        QTest::keyClick(Child<QLineEdit>(window, "txtN"), Qt::Key_Return);
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(),
                 QStringLiteral("Monster's Base Experience is: 1400"));
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCalculator();
        Type(window, "txtX", "100");
        QTest::mouseClick(Child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        WindowRecordGuard::Settle();
        // The registry is asked only after Settle, so that a close which finishes through queued
        // events has been dealt with.
        QVERIFY(!WindowRegistry::Instance().Find(windows::kMonsterBaseExperience));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        // Opening the calculator again gives an empty box, so the typed 100 went away with the
        // closed window.
        QCOMPARE(Child<QLineEdit>(OpenCalculator(), "txtX")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }

    void assistiveTechnologyFindsEveryControl() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        // Reads the name that a screen reader would announce for the control.
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Child<QLineEdit>(window, "txtX")),
                 QStringLiteral("Please Enter Monster's Base Experience"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtN")),
                 QStringLiteral("Please Enter The Number of Players in Your Game"));
        QCOMPARE(QAccessible::queryAccessibleInterface(Child<QLineEdit>(window, "txtX"))->role(),
                 QAccessible::EditableText);
        QCOMPARE(name(Child<QPushButton>(window, "cmdCalculate")), QStringLiteral("Calculate"));
        QCOMPARE(name(Child<QPushButton>(window, "cmdClose")), QStringLiteral("Close"));

        QLabel* result = Child<QLabel>(window, "lblResult");
        // The label's name is its current text, so the description is what tells the user that
        // this is the result. The interface is fetched before the calculation and read again after
        // it, which shows that it follows the label's changes.
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(a11y->text(QAccessible::Description), QStringLiteral("Result"));
        Type(window, "txtX", "100");
        Type(window, "txtN", "1");
        Calculate(window);
        QCOMPARE(a11y->text(QAccessible::Name),
                 QStringLiteral("Monster's Base Experience is: 100"));
    }

    // A screen reader sets the text as setText does; the calculation reads it all the same.
    void textSetByAssistiveTechnologyIsRead() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        // setText sends no key events and does not emit textEdited, so a calculation that relied
        // on either would miss these values.
        Child<QLineEdit>(window, "txtX")->setText("1000");
        Child<QLineEdit>(window, "txtN")->setText("8");
        QAccessibleInterface* calculate =
            QAccessible::queryAccessibleInterface(Child<QPushButton>(window, "cmdCalculate"));
        // Pressing through the accessibility layer animates the click, so the answer comes later.
        calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_COMPARE keeps the event loop running and compares again until the text matches or
        // the time runs out. A plain QCOMPARE would read the label too early. The answer is 17000
        // / 3 = 5666.67, cut to 5666.
        QTRY_COMPARE(Child<QLabel>(window, "lblResult")->text(),
                     QStringLiteral("Monster's Base Experience is: 5666"));
    }
};

// Supplies main() with a QApplication. The .moc include after it is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_MAIN(MonsterBaseExperienceWindowTest)
#include "MonsterBaseExperienceWindowTest.moc"
