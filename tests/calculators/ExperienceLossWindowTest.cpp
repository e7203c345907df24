// The experience loss window: which box feeds which input, the difficulty choice and its
// request, and what Qt does when an option button gets the keyboard focus.

#include "calculators/CalculatorWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::WindowRecordGuard;

namespace {

const QString kError = QStringLiteral("Please enter a valid number.");
const QString kAskForDifficulty = QStringLiteral("Please Select a Diffeculty Level");

QWidget* OpenCalculator() {
    return OpenWindow(windows::kExperienceLoss);
}

void Type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void Choose(QWidget* window, const char* option) {
    QTest::mouseClick(Child<QRadioButton>(window, option), Qt::LeftButton);
}

bool Chosen(QWidget* window, const char* option) {
    return Child<QRadioButton>(window, option)->isChecked();
}

QString Calculate(QWidget* window) {
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
    return Child<QLabel>(window, "lblResult")->text();
}

QString Focused(QWidget* window) {
    return window->focusWidget()->objectName();
}

} // namespace

class ExperienceLossWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
    }

    void calculate_data() {
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("option"); // empty: none chosen
        QTest::addColumn<QString>("shown");
        QTest::newRow("examples, Nightmare") << "17,270,791"
                                             << "19,235,252"
                                             << "optNightmare"
                                             << "Your Loss is Equal to: 98223";
        QTest::newRow("examples, Hell") << "17,270,791"
                                        << "19,235,252"
                                        << "optHell"
                                        << "Your Loss is Equal to: 196446";
        // lblX is the start and lblY the next level: swapped boxes would change the sign.
        QTest::newRow("next level below the start") << "200"
                                                    << "100"
                                                    << "optHell"
                                                    << "Your Loss is Equal to: -10";
        QTest::newRow("no difficulty") << "17,270,791"
                                       << "19,235,252"
                                       << "" << kAskForDifficulty;
        QTest::newRow("letters, no difficulty") << "17,270,791"
                                                << "abc"
                                                << "" << kError;
        QTest::newRow("empty start") << ""
                                     << "100"
                                     << "optNightmare" << kError;
    }

    void calculate() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, option);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Type(window, "lblX", x);
        Type(window, "lblY", y);
        if (!option.isEmpty()) {
            Choose(window, option.toLatin1().constData());
        }
        QCOMPARE(Calculate(window), shown);
        QCOMPARE(Calculate(window), shown);
        // The handler writes neither the boxes nor the options.
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "lblY")->text(), y);
        QCOMPARE(Chosen(window, "optNightmare"), option == QLatin1String("optNightmare"));
        QCOMPARE(Chosen(window, "optHell"), option == QLatin1String("optHell"));
        QCOMPARE(record.beeps, 0);
    }

    void opensWithTheExamplesAndNoDifficulty() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), QStringLiteral("17,270,791"));
        QCOMPARE(Child<QLineEdit>(window, "lblY")->text(), QStringLiteral("19,235,252"));
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QVERIFY(!Chosen(window, "optNightmare"));
        QVERIFY(!Chosen(window, "optHell"));
        QStringList walk;
        for (int i = 0; i < 7; ++i) {
            walk << Focused(window);
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"optHell", "optNightmare", "lblY", "lblX", "cmdExit",
                                    "cmdCalculate", "optHell"}));
        // Walking through the options by Tab chooses neither.
        QVERIFY(!Chosen(window, "optNightmare"));
        QVERIFY(!Chosen(window, "optHell"));
    }

    void theOptionsAreOneExclusiveChoice() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Choose(window, "optHell");
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 196446"));
        Choose(window, "optNightmare");
        QVERIFY(!Chosen(window, "optHell"));
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 98223"));
        // Clicking the chosen option again keeps it: nothing clears both.
        Choose(window, "optNightmare");
        QVERIFY(Chosen(window, "optNightmare"));
        QCOMPARE(Child<QRadioButton>(window, "optHell")->group(),
                 Child<QRadioButton>(window, "optNightmare")->group());
    }

    void theRequestGivesWayOnceADifficultyIsChosen() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Calculate(window), kAskForDifficulty);
        Choose(window, "optNightmare");
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 98223"));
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

        QStringList walk;
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            walk << Focused(window);
        }
        QCOMPARE(walk, QStringList({"lblY", "lblX", "cmdExit", "cmdCalculate", "optHell", "lblY"}));
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 196446"));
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

    void assistiveTechnologyFindsEveryControl() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        auto a11y = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
        auto name = [&](const char* control) {
            return a11y(window->findChild<QWidget*>(control))->text(QAccessible::Name);
        };
        QCOMPARE(name("lblX"), QStringLiteral("Please Enter Your Character Level's Starting "
                                              "Experience. (Ex: Level 40 character start at "
                                              "17,270,791"));
        QCOMPARE(name("lblY"), QStringLiteral("Please Enter The Experience For The Next Level. "
                                              "(Ex: Level 41 is 19,235,252)"));
        QCOMPARE(name("optNightmare"), QStringLiteral("Nightmare"));
        QCOMPARE(name("optHell"), QStringLiteral("Hell"));
        QCOMPARE(a11y(Child<QRadioButton>(window, "optHell"))->role(), QAccessible::RadioButton);
        QCOMPARE(name("cmdCalculate"), QStringLiteral("Calculate My Loss"));
        QCOMPARE(name("cmdExit"), QStringLiteral("Close"));
        QCOMPARE(a11y(Child<QLabel>(window, "lblResult"))->text(QAccessible::Description),
                 QStringLiteral("Result"));
    }

    // A screen reader selects an option as setChecked does; the calculation reads it all the same.
    void anOptionChosenByAssistiveTechnologyCounts() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        Child<QRadioButton>(window, "optHell")->setChecked(true);
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 196446"));
        Child<QRadioButton>(window, "optNightmare")->setChecked(true);
        QVERIFY(!Chosen(window, "optHell"));
        QCOMPARE(Calculate(window), QStringLiteral("Your Loss is Equal to: 98223"));
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCalculator();
        Type(window, "lblX", "100");
        Choose(window, "optHell");
        QTest::mouseClick(Child<QPushButton>(window, "cmdExit"), Qt::LeftButton);
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kExperienceLoss));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        QWidget* again = OpenCalculator();
        QCOMPARE(Child<QLineEdit>(again, "lblX")->text(), QStringLiteral("17,270,791"));
        QVERIFY(!Chosen(again, "optHell"));
        QCOMPARE(record.beeps, 0);
    }
};

QTEST_MAIN(ExperienceLossWindowTest)
#include "ExperienceLossWindowTest.moc"
