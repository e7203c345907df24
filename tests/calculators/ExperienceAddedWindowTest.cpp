// The experience added window: the player count feeds the sentence, and a count outside
// 1 to 8 leaves the result label exactly as the previous click left it.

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
const QString kThreePlayers = QStringLiteral(
    "Monsters will have 3 times their hits and you will get 2.334 times more experience.");

QWidget* OpenCalculator() {
    return OpenWindow(windows::kExperienceAdded);
}

QString CalculateWith(QWidget* window, const QString& count) {
    QLineEdit* edit = Child<QLineEdit>(window, "lblX");
    edit->clear();
    QTest::keyClicks(edit, count);
    QTest::mouseClick(Child<QPushButton>(window, "cmdGo"), Qt::LeftButton);
    return Child<QLabel>(window, "lblResult")->text();
}

} // namespace

class ExperienceAddedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
    }

    // Each row: a first click, then a second one, and what the label shows after each.
    void clicks_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstShown");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondShown");
        QTest::newRow("answer, then 9 keeps it") << "3" << kThreePlayers << "9" << kThreePlayers;
        QTest::newRow("error, then 0 keeps it") << "abc" << kError << "0" << kError;
        QTest::newRow("fresh 9, then -1: still empty") << "9" << QString() << "-1" << QString();
        QTest::newRow("error, then an answer") << "" << kError << "3" << kThreePlayers;
        QTest::newRow("answer, then an error") << "3" << kThreePlayers << "40000" << kError;
        QTest::newRow("answer, then another")
            << "1"
            << "Monsters will have 1 times their hits and you will get 1 times more experience."
            << "3" << kThreePlayers;
    }

    void clicks() {
        QFETCH(QString, first);
        QFETCH(QString, firstShown);
        QFETCH(QString, second);
        QFETCH(QString, secondShown);
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(CalculateWith(window, first), firstShown);
        QCOMPARE(CalculateWith(window, second), secondShown);
        // The handler never writes the box.
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), second);
        QCOMPARE(record.beeps, 0);
    }

    void opensEmptyWithTheCloseButtonBeforeCalculate() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        QCOMPARE(Child<QLabel>(window, "lblResult")->text(), QString());
        QCOMPARE(Child<QLineEdit>(window, "lblX")->text(), QString());
        QStringList walk;
        for (int i = 0; i < 4; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"lblX", "cmdStop", "cmdGo", "lblX"}));
    }

    void assistiveTechnologyFindsEveryControl() {
        WindowRecordGuard record;
        QWidget* window = OpenCalculator();
        auto a11y = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w); };
        QCOMPARE(a11y(Child<QLineEdit>(window, "lblX"))->text(QAccessible::Name),
                 QStringLiteral("Please Enter The Number of Players in The Game"));
        QCOMPARE(a11y(Child<QPushButton>(window, "cmdGo"))->text(QAccessible::Name),
                 QStringLiteral("Calculate"));
        QCOMPARE(a11y(Child<QPushButton>(window, "cmdStop"))->text(QAccessible::Name),
                 QStringLiteral("Close"));
        QAccessibleInterface* result = a11y(Child<QLabel>(window, "lblResult"));
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("Result"));
        CalculateWith(window, "3");
        QCOMPARE(result->text(QAccessible::Name), kThreePlayers);
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCalculator();
        CalculateWith(window, "3");
        QTest::mouseClick(Child<QPushButton>(window, "cmdStop"), Qt::LeftButton);
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kExperienceAdded));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        QCOMPARE(Child<QLabel>(OpenCalculator(), "lblResult")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }
};

QTEST_MAIN(ExperienceAddedWindowTest)
#include "ExperienceAddedWindowTest.moc"
