// The melee damage window: which box feeds which input, its focus and tab walk, and the
// throwing damage window it opens, once, and which outlives it.

#include "calculators/CalculatorWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::WindowRecordGuard;

namespace {

const QString kError = QStringLiteral("Please enter a valid number.");
const QString kPrefix = QStringLiteral("The final damage that a character with strength of ");

QWidget* OpenMelee() {
    return OpenWindow(windows::kMeleeDamage);
}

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

QString Calculate(QWidget* window) {
    Click(window, "cmdCalculate");
    return Result(window);
}

QWidget* Throwing() {
    return WindowRegistry::Instance().Find(windows::kThrowingDamage);
}

} // namespace

class MeleeDamageWindowTest : public QObject {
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
        // Strength in the top box, minimum in the middle, maximum at the bottom: swapped boxes
        // would show other numbers.
        QTest::newRow("three boxes") << "50"
                                     << "3"
                                     << "5" << kPrefix + "50 with this weapon will deal is  4 - 8";
        // The middle box is read as an Integer, the bottom one as a Single.
        QTest::newRow("fractions") << "100"
                                   << "2.5"
                                   << "2.5" << kPrefix + "100 with this weapon will deal is  4 - 5";
        QTest::newRow("strength empty") << ""
                                        << "2"
                                        << "10" << kError;
        QTest::newRow("minimum empty") << "100"
                                       << ""
                                       << "10" << kError;
        QTest::newRow("maximum empty") << "100"
                                       << "2"
                                       << "" << kError;
        QTest::newRow("past 16 bits") << "1000"
                                      << "3"
                                      << "2979" << kError;
    }

    void calculate() {
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(QString, z);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenMelee();
        Type(window, "txtX", x);
        Type(window, "txtY", y);
        Type(window, "txtZ", z);
        QCOMPARE(Calculate(window), shown);
        QCOMPARE(Calculate(window), shown);
        // The handler never writes the input boxes.
        QCOMPARE(Child<QLineEdit>(window, "txtX")->text(), x);
        QCOMPARE(Child<QLineEdit>(window, "txtY")->text(), y);
        QCOMPARE(Child<QLineEdit>(window, "txtZ")->text(), z);
        QCOMPARE(record.beeps, 0);
    }

    void aCorrectedBoxReplacesTheErrorText() {
        WindowRecordGuard record;
        QWidget* window = OpenMelee();
        Type(window, "txtX", "100");
        Type(window, "txtY", "2");
        QCOMPARE(Calculate(window), kError);
        Type(window, "txtZ", "10");
        QCOMPARE(Calculate(window), kPrefix + "100 with this weapon will deal is  4 - 20");
    }

    void opensEmptyWithTheFocusOnTheMiddleBox() {
        WindowRecordGuard record;
        QWidget* window = OpenMelee();
        QCOMPARE(Result(window), QString());
        for (const char* box : {"txtX", "txtY", "txtZ"}) {
            QCOMPARE(Child<QLineEdit>(window, box)->text(), QString());
        }
        QStringList walk;
        for (int i = 0; i < 7; ++i) {
            walk << window->focusWidget()->objectName();
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walk, QStringList({"txtY", "txtX", "txtZ", "cmdClose", "cmdCalculate", "Command1",
                                    "txtY"}));
    }

    void throwingWeaponsOpensOneThrowingWindow() {
        WindowRecordGuard record;
        QWidget* melee = OpenMelee();
        Type(melee, "txtX", "100");
        Type(melee, "txtY", "2");
        Type(melee, "txtZ", "10");
        const QString answer = Calculate(melee);
        Click(melee, "Command1");
        QWidget* throwing = Throwing();
        QVERIFY(throwing);
        QVERIFY(throwing->isVisible());
        QVERIFY(throwing != melee);
        Type(throwing, "txtX", "7");
        // A second click shows that same window with what it holds.
        Click(melee, "Command1");
        QCOMPARE(Throwing(), throwing);
        QCOMPARE(Child<QLineEdit>(throwing, "txtX")->text(), QStringLiteral("7"));
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{2});
        // The melee window is left as it was.
        QVERIFY(melee->isVisible());
        QCOMPARE(Child<QLineEdit>(melee, "txtX")->text(), QStringLiteral("100"));
        QCOMPARE(Result(melee), answer);
        QCOMPARE(record.beeps, 0);
    }

    void theThrowingWindowOutlivesItsOpener() {
        WindowRecordGuard record;
        QWidget* melee = OpenMelee();
        Click(melee, "Command1");
        QWidget* throwing = Throwing();
        Type(throwing, "txtX", "7");
        Click(melee, "cmdClose");
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kMeleeDamage));
        QCOMPARE(Throwing(), throwing);
        QVERIFY(throwing->isVisible());
        QCOMPARE(Child<QLineEdit>(throwing, "txtX")->text(), QStringLiteral("7"));
        QCOMPARE(record.programEnds, 0);
    }

    void closeClosesThisWindowAlone() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenMelee();
        Type(window, "txtX", "100");
        Click(window, "cmdClose");
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(windows::kMeleeDamage));
        QCOMPARE(WindowRegistry::Instance().Find(windows::kMainMenu), menu);
        QVERIFY(menu->isVisible());
        QVERIFY(!Throwing());
        QCOMPARE(Child<QLineEdit>(OpenMelee(), "txtX")->text(), QString());
        QCOMPARE(record.beeps, 0);
    }

    // The button is narrower than its caption: the caption wraps at the blank, none of it clipped.
    void theThrowingWeaponsCaptionShowsWhole() {
        WindowRecordGuard record;
        auto* button = Child<QPushButton>(OpenMelee(), "Command1");
        const QStringList lines = button->text().split(u'\n');
        QCOMPARE(lines.join(u' '), QStringLiteral("Throwing Weapons"));
        const QFontMetrics metrics(button->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) < button->width(), qPrintable(line));
        }
        QVERIFY(metrics.lineSpacing() * lines.size() < button->height());
    }

    void assistiveTechnologyFindsEveryControl() {
        WindowRecordGuard record;
        QWidget* window = OpenMelee();
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Child<QLineEdit>(window, "txtX")),
                 QStringLiteral("Please Enter Your Strength"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtY")),
                 QStringLiteral("Please Enter Weapon Minimum Damage"));
        QCOMPARE(name(Child<QLineEdit>(window, "txtZ")),
                 QStringLiteral("Please Enter Weapon Maximum Damage"));
        QCOMPARE(name(Child<QPushButton>(window, "Command1")), QStringLiteral("Throwing Weapons"));
        QLabel* result = Child<QLabel>(window, "lblResult");
        QCOMPARE(QAccessible::queryAccessibleInterface(result)->text(QAccessible::Description),
                 QStringLiteral("Result"));
    }
};

QTEST_MAIN(MeleeDamageWindowTest)
#include "MeleeDamageWindowTest.moc"
