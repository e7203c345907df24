// The attack rating window: which box feeds which input, its initial state and focus, and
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

// Stands in for the whole sentence, without the "Attack rating is: " prefix; an empty box and an
// overflow both expect it.
const QString kError = QStringLiteral("Please enter a valid number.");

QWidget* OpenCalculator() {
    return OpenWindow(windows::kAttackRating);
}

// Clearing first makes the text replace what the box holds: the bonus box opens with "0", and "-3"
// typed after that would read "0-3". An empty text sends no keys and so leaves the box empty,
// which the empty-box rows rely on.
void Type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// The click runs the button's handler before mouseClick returns, so the label can be read at once,
// without waiting.
QString Calculate(QWidget* window) {
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
    return Child<QLabel>(window, "lblResult")->text();
}

} // namespace

// Each test declares its WindowRecordGuard before it opens a window, and counts on that window
// starting from its opening texts.
class AttackRatingWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once, ahead of every test; the tests open windows by name, so registration
    // has to come first.
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
    }

    // The answers fit four times x, less 28, plus n: 100 and 50 give 400 - 28 + 50 = 422.
    void calculate_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("n");
        QTest::addColumn<QString>("shown");
        // Swapped boxes would give 272.
        QTest::newRow("dexterity and bonus") << "100"
                                             << "50"
                                             << "Attack rating is: 422";
        // A result below zero is shown as it is, not raised to 0.
        QTest::newRow("negative") << "0"
                                  << "0"
                                  << "Attack rating is: -28";
        // An empty box is not read as 0, which would give -28 as in the row above.
        QTest::newRow("empty dexterity") << ""
                                         << "0" << kError;
        QTest::newRow("empty bonus") << "20"
                                     << "" << kError;
        // Four times 8192 is 32768, one past the largest signed 16-bit number. Taking off 28 would
        // bring it back into range, so the error has to come from the step and not from the final
        // result.
        QTest::newRow("overflow") << "8192"
                                  << "0" << kError;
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
        // A second click on unchanged boxes must give the same answer, so nothing carries over
        // from the first.
        QCOMPARE(Calculate(window), shown);
        // The handler never writes the input boxes.
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "txtN")->text(), n);
        QCOMPARE(record.beeps, 0);
    }

    void theBonusBoxOpensAtZero() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), QString());
        QCOMPARE(Child<QLineEdit>(window, "txtN")->text(), QStringLiteral("0"));
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        // The bonus box's 0 does not make up for the empty dexterity.
        QCOMPARE(Calculate(window), kError);
        Type(window, "txtX", "20");
        // Only the dexterity was typed, so 80 - 28 + 0 = 52 shows that the untouched opening 0 is
        // read.
        QCOMPARE(Calculate(window), QStringLiteral("Attack rating is: 52"));
    }

    void opensWithTheFocusOnTheBonusBox() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QStringList walk;
        // The name is noted before Tab is pressed, so the first entry is the focus at opening; the
        // fifth shows the walk through four controls returning to its start.
        for (int i = 0; i < 5; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"txtN", "txtX", "cmdClose", "cmdCalculate", "txtN"}));
    }

    void enterInABoxPressesNothing() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "txtX", "20");
        QTest::keyClick(Child<QLineEdit>(window, "txtX"), Qt::Key_Return);
        QTest::keyClick(Child<QLineEdit>(window, "txtN"), Qt::Key_Escape);
        // With 20 and the opening 0 in the boxes, a pressed Calculate would have shown 52, so an
        // empty label proves that Return did not reach it.
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QVERIFY(WindowRegistry::Instance().Find(windows::kAttackRating));
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        // The menu is the second window, there to show that Close leaves others open.
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCalculator();
        Type(window, "txtX", "20");
        QTest::mouseClick(Child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kAttackRating));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        // The 20 typed before closing must not come back when the calculator is opened again.
        QCOMPARE(Child<QLineEdit>(OpenCalculator(), "txtX")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }

    void assistiveTechnologyNamesTheBoxesByTheirPrompts() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Child<QLineEdit>(window, "txtX")),
                 QStringLiteral("Please Enter The Dexterity of Your Character"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtN")),
                 QStringLiteral("Please Enter any Item You Have Equipped that adds to Attack "
                                "Rating. (Leave as 0 if no items are equipped"));
        QLabel* result = Child<QLabel>(window, "lblResult");
        // Fetched before the calculation and asked again after it, this same interface must report
        // the new answer as the label's name.
        QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(result);
        QCOMPARE(a11y->text(QAccessible::Description), QStringLiteral("Result"));
        Type(window, "txtX", "25");
        Type(window, "txtN", "-3");
        Calculate(window);
        QCOMPARE(a11y->text(QAccessible::Name), QStringLiteral("Attack rating is: 69"));
    }
};

// Supplies main with a QApplication; the .moc include below is needed because the Q_OBJECT class
// is defined in a source file.
QTEST_MAIN(AttackRatingWindowTest)
#include "AttackRatingWindowTest.moc"
