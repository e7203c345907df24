// The mana regeneration window: which box feeds which input, its initial state and focus, and
// the calculator window pattern around its calculation.

#include "calculators/CalculatorWindows.h"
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

const QString kError = QStringLiteral("Please enter a valid number.");

QWidget* OpenCalculator() {
    return OpenWindow(windows::kManaRegeneration);
}

// Sends real key events, so the box handles the text as it would a user's typing. Clearing first
// matters for lblZ, which opens with 0: without it, the row with an empty bonus would still
// calculate with that 0 instead of showing the error.
void Type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The click is handled before mouseClick returns, so the label can be read at once. Answers and
// the error text both appear in this label.
QString Calculate(QWidget* window) {
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
    return Child<QLabel>(window, "lblResult")->text();
}

} // namespace

class ManaRegenerationWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test function, so the windows registered here can be
    // opened by name in all the tests below.
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
    }

    // Qt Test pairs this with calculate() by name and runs that once for each row. The column
    // names must match the QFETCH names there.
    void calculate_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("shown");
        // 200 / 124 is 1.612903 in seven digits; the next row's bonus of 100 percent doubles the
        // rounded Single, which is then shown in fifteen digits.
        QTest::newRow("no bonus") << "200"
                                  << "0"
                                  << "Mana Regeneration/second is: 1.612903";
        // Swapped boxes would give 2.41935...
        QTest::newRow("bonus") << "200"
                               << "100"
                               << "Mana Regeneration/second is: 3.22580647468567";
        QTest::newRow("empty mana") << ""
                                    << "0" << kError;
        QTest::newRow("empty bonus") << "200"
                                     << "" << kError;
        // 40000 is past 32767, the largest mana value the calculation accepts, so it gets the same
        // error text as an empty box.
        QTest::newRow("out of range") << "40000"
                                      << "0" << kError;
    }

    void calculate() {
        QFETCH(QString, x);
        QFETCH(QString, z);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "lblX", x);
        Type(window, "lblZ", z);
        QCOMPARE(Calculate(window), shown);
        // A second click on unchanged boxes must give the same text, so nothing may build up from
        // one calculation to the next.
        QCOMPARE(Calculate(window), shown);
        // The handler never writes the input boxes.
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "lblZ")->text(), z);
        QCOMPARE(record.beeps, 0);
    }

    // A user without a bonus fills in the mana box alone. Calculating at once still fails because
    // lblX is empty; with 186 in it and the initial 0 left in place, 186 / 124 gives 1.5.
    void theBonusBoxOpensAtZero() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), QString());
        QCOMPARE(Child<QLineEdit>(window, "lblZ")->text(), QStringLiteral("0"));
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QCOMPARE(Calculate(window), kError);
        Type(window, "lblX", "186");
        QCOMPARE(Calculate(window), QStringLiteral("Mana Regeneration/second is: 1.5"));
    }

    void opensWithTheFocusOnTheManaBox() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QStringList walk;
        // Each name is noted before Tab is pressed, so the first entry is the focus on opening and
        // the fifth, lblX again, shows that the walk wraps round after four stops.
        for (int i = 0; i < 5; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"lblX", "cmdClose", "cmdCalculate", "lblZ", "lblX"}));
    }

    // Return must not act as a click on cmdCalculate, so the label stays empty although lblX holds
    // a usable value. Escape must not close the window, so the registry still finds it.
    void enterInABoxPressesNothing() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "lblX", "200");
        QTest::keyClick(Child<QLineEdit>(window, "lblX"), Qt::Key_Return);
        QTest::keyClick(Child<QLineEdit>(window, "lblZ"), Qt::Key_Escape);
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QVERIFY(WindowRegistry::Instance().Find(windows::kManaRegeneration));
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCalculator();
        Type(window, "lblX", "200");
        QTest::mouseClick(Child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        // The registry is asked about the closed window only after Settle.
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kManaRegeneration));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        // Opening the calculator again must give an empty mana box: the 200 typed before closing
        // is not carried over.
        QCOMPARE(Child<QLineEdit>(OpenCalculator(), "lblX")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }

    void assistiveTechnologyNamesTheBoxesByTheirPrompts() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Child<QLineEdit>(window, "lblX")),
                 QStringLiteral("Please Enter Your Maximum Amount of Mana"));
        QCOMPARE(name(Child<QLineEdit>(window, "lblZ")),
                 QStringLiteral("If you have items equipped that adds to Mana, enter it here. "
                                "Otherwise, leave as 0"));
        QLabel* result = Child<QLabel>(window, "lblResult");
        // Taken before the calculation and read again after it, so the accessible name has to
        // follow the label's new text. The description stays a fixed word that tells what the
        // changing text is.
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(a11y->text(QAccessible::Description), QStringLiteral("Result"));
        Type(window, "lblX", "124");
        Type(window, "lblZ", "50");
        Calculate(window);
        QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Mana Regeneration/second is: 1.5"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(ManaRegenerationWindowTest)
#include "ManaRegenerationWindowTest.moc"
