// The throwing damage window, opened as the program opens it: from the melee damage window.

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
const QString kPrefix =
    QStringLiteral("The final damage that your character with this weapon will deal is  ");

void Type(QWidget* window, const char* box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
}

QString Result(QWidget* window) {
    return Child<QLabel>(window, "lblResult")->text();
}

QWidget* OpenThrowing(QWidget* melee) {
    Click(melee, "Command1");
    return WindowRegistry::Instance().Find(windows::kThrowingDamage);
}

} // namespace

class ThrowingDamageWindowTest : public QObject {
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
        QTest::addColumn<QString>("z");
        QTest::addColumn<QString>("shown");
        // Dexterity in the top box, minimum in the middle, maximum at the bottom.
        QTest::newRow("three boxes") << "50"
                                     << "3"
                                     << "5" << kPrefix + "4 - 8";
        // The middle box is read as an Integer, the bottom one as a Single.
        QTest::newRow("fractions") << "100"
                                   << "2.5"
                                   << "2.5" << kPrefix + "4 - 5";
        QTest::newRow("dexterity empty") << ""
                                         << "2"
                                         << "10" << kError;
        QTest::newRow("minimum empty") << "100"
                                       << ""
                                       << "10" << kError;
        QTest::newRow("maximum empty") << "100"
                                       << "2"
                                       << "" << kError;
    }

    void calculate() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, z);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        Type(window, "txtX", x);
        Type(window, "txtY", y);
        Type(window, "txtZ", z);
        Click(window, "cmdCalculate");
        QCOMPARE(Result(window), shown);
        Click(window, "cmdCalculate");
        QCOMPARE(Result(window), shown);
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "txtY")->text(), y);
        QCOMPARE(Child<QLineEdit>(window, "txtZ")->text(), z);
        QCOMPARE(record.beeps, 0);
    }

    void aCorrectedBoxReplacesTheErrorText() {
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        Type(window, "txtY", "2");
        Type(window, "txtZ", "10");
        Click(window, "cmdCalculate");
        QCOMPARE(Result(window), kError);
        Type(window, "txtX", "100");
        Click(window, "cmdCalculate");
        QCOMPARE(Result(window), kPrefix + "4 - 20");
    }

    void opensEmptyWithTheFocusOnCalculate() {
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        QCOMPARE(Result(window), QString());
        QStringList walk;
        for (int i = 0; i < 6; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk,
                 QStringList({"cmdCalculate", "cmdClose", "txtZ", "txtX", "txtY", "cmdCalculate"}));
    }

    void theKeyboardCalculatesBeforeAnythingIsTyped() {
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(Result(window), kError);
        QCOMPARE(record.beeps, 0);
    }

    void closeLeavesTheMeleeWindowOpen() {
        WindowRecordGuard record;
        QWidget* melee = OpenWindow(windows::kMeleeDamage);
        Type(melee, "txtX", "100");
        QWidget* window = OpenThrowing(melee);
        Type(window, "txtX", "7");
        Click(window, "cmdClose");
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kThrowingDamage));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMeleeDamage), melee);
        QVERIFY(melee->isVisible());
        QCOMPARE(Child<QLineEdit>(melee, "txtX")->text(), QStringLiteral("100"));
        // Opened again, it starts from its initial texts.
        QCOMPARE(Child<QLineEdit>(OpenThrowing(melee), "txtX")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }

    void assistiveTechnologyFindsEveryControl() {
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Child<QLineEdit>(window, "txtX")),
                 QStringLiteral("Please Enter Your Dexterity"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtY")),
                 QStringLiteral("Please Enter Weapon Minimum Damage"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtZ")),
                 QStringLiteral("Please Enter Weapon Maximum Damage"));
        QLabel* result = Child<QLabel>(window, "lblResult");
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
                 QStringLiteral("Result"));
    }
};

QTEST_MAIN(ThrowingDamageWindowTest)
#include "ThrowingDamageWindowTest.moc"
