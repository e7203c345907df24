// The experience loss window: the difficulty choice and its request, what Qt does when an
// option button gets the keyboard focus, and the address line over a prompt.

#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

const QString kNightmareLoss = QStringLiteral("Your Loss is Equal to: 98223");
const QString kHellLoss = QStringLiteral("Your Loss is Equal to: 196446");

QWidget* OpenCalculator() {
    return Open(kExperienceLoss);
}

bool Chosen(QWidget* window, const char* option) {
    return Child<QRadioButton>(window, option)->isChecked();
}

QString Focused(QWidget* window) {
    return window->focusWidget()->objectName();
}

} // namespace

class ExperienceLossWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    void theOptionsAreOneExclusiveChoice() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Click(window, "optHell");
        QCOMPARE(Calculate(window, kExperienceLoss), kHellLoss);
        Click(window, "optNightmare");
        QVERIFY(!Chosen(window, "optHell"));
        QCOMPARE(Calculate(window, kExperienceLoss), kNightmareLoss);
        // Clicking the chosen option again keeps it: nothing clears both.
        Click(window, "optNightmare");
        QVERIFY(Chosen(window, "optNightmare"));
        QCOMPARE(Child<QRadioButton>(window, "optHell")->group(),
                 Child<QRadioButton>(window, "optNightmare")->group());
    }

    void theRequestGivesWayOnceADifficultyIsChosen() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Calculate(window, kExperienceLoss), kAskForDifficulty);
        Click(window, "optNightmare");
        QCOMPARE(Calculate(window, kExperienceLoss), kNightmareLoss);
    }

    // Qt's own keyboard rules for an exclusive group: focus alone never chooses; Space does;
    // an arrow key moves the choice only from a chosen option; once one is chosen, Tab stops on
    // the chosen one alone.
    void theKeyboardChoosesAsQtDoes() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        // Arrow keys move among the options of the focused window only.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(Focused(window), QStringLiteral("optHell"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Left);
        QCOMPARE(Focused(window), QStringLiteral("optNightmare"));
        QVERIFY(!Chosen(window, "optNightmare"));
        QVERIFY(!Chosen(window, "optHell"));

        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QVERIFY(Chosen(window, "optNightmare"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Right);
        QCOMPARE(Focused(window), QStringLiteral("optHell"));
        QVERIFY(Chosen(window, "optHell"));
        QVERIFY(!Chosen(window, "optNightmare"));

        QCOMPARE(TabWalk(window, 7), QStringList({"optHell", "lblY", "lblX", "cmdExit",
                                                  "cmdCalculate", "optHell", "lblY"}));
        QCOMPARE(Calculate(window, kExperienceLoss), kHellLoss);
    }

    void theAddressLineCoversThePromptsCorner() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QLabel* prompt = Child<QLabel>(window, "Label3");
        QLabel* pointer = Child<QLabel>(window, "Label5");
        const QRect overlap = prompt->geometry() & pointer->geometry();
        QVERIFY(!overlap.isEmpty());
        QCOMPARE(window->childAt(overlap.center()), pointer);
        QVERIFY(pointer->text().startsWith(QStringLiteral("Levels are available at ")));
    }

    void assistiveTechnologyNamesTheOptions() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(AccessibleName(Child<QRadioButton>(window, "optNightmare")),
                 QStringLiteral("Nightmare"));
        QCOMPARE(AccessibleName(Child<QRadioButton>(window, "optHell")), QStringLiteral("Hell"));
        QCOMPARE(Accessible(Child<QRadioButton>(window, "optHell"))->role(),
                 QAccessible::RadioButton);
    }

    // A screen reader selects an option as setChecked does; the calculation reads it all the same.
    void anOptionChosenByAssistiveTechnologyCounts() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Child<QRadioButton>(window, "optHell")->setChecked(true);
        QCOMPARE(Calculate(window, kExperienceLoss), kHellLoss);
        Child<QRadioButton>(window, "optNightmare")->setChecked(true);
        QVERIFY(!Chosen(window, "optHell"));
        QCOMPARE(Calculate(window, kExperienceLoss), kNightmareLoss);
    }
};

QTEST_MAIN(ExperienceLossWindowTest)
#include "ExperienceLossWindowTest.moc"
