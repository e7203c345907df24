// The experience loss window: the difficulty choice and its request, what Qt does when an
// option button gets the keyboard focus, how that focus shows and is heard, and the address line
// over a prompt.

#include "shell/FocusFrame.h"
#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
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

    // A screen reader says the prompt on entering the group, from either option.
    void theDifficultyPromptNamesTheOptionsGroup() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        const QList<QAccessibleInterface*> prompt{Accessible(Child<QLabel>(window, "Label1"))};
        for (const char* option : {"optHell", "optNightmare"}) {
            QList<QAccessibleInterface*> labels;
            for (const auto& [label, relation] :
                 Accessible(Child<QRadioButton>(window, option))->relations(QAccessible::Label)) {
                labels << label;
            }
            QCOMPARE(labels, prompt);
        }
    }

    void theOptionsTellWhetherTheyAreChosen() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QAccessibleInterface* hell = Accessible(Child<QRadioButton>(window, "optHell"));
        QAccessibleInterface* nightmare = Accessible(Child<QRadioButton>(window, "optNightmare"));
        QVERIFY(hell->state().checkable);
        QVERIFY(!hell->state().checked);
        Click(window, "optHell");
        QVERIFY(hell->state().checked);
        QVERIFY(!nightmare->state().checked);
        nightmare->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(nightmare->state().checked);
        QVERIFY(!hell->state().checked);
    }

    // On the black field the frame that the keyboard focus draws around an option's caption
    // stands out at least 3:1, and it is there from the moment the window opens with the focus
    // on the option, as after the keyboard brought the focus back.
    void theFocusFrameShowsOnTheBlackField() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* hell = Child<QRadioButton>(window, "optHell");
        QStyleOptionButton option;
        option.initFrom(hell);
        option.text = hell->text();
        const QRect frame =
            hell->style()->subElementRect(QStyle::SE_RadioButtonFocusRect, &option, hell);
        const QImage byTheProgram = hell->grab().toImage();
        QTest::keyClick(hell, Qt::Key_Tab);
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(window->focusWidget(), hell);
        const QImage byTheKeyboard = hell->grab().toImage();
        for (int x = frame.left() + 1; x < frame.right(); ++x) {
            for (int y : {frame.top(), frame.bottom()}) {
                const QColor drawn = byTheKeyboard.pixelColor(x, y);
                QVERIFY2(ContrastRatio(drawn, Qt::black) >= kFocusFrameContrast,
                         qPrintable(drawn.name()));
                QCOMPARE(byTheProgram.pixelColor(x, y), drawn);
            }
        }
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
