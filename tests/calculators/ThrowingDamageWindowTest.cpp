// The throwing damage window, opened as the program opens it: from the melee damage window.

#include "shell/WindowNames.h"
#include "support/CalculatorTesting.h"

#include <QApplication>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

QWidget* OpenThrowing(QWidget* melee) {
    return OpenFrom(melee, "Command1", windows::kThrowingDamage);
}

} // namespace

class ThrowingDamageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    // Calculate has the focus when the window opens.
    void theKeyboardCalculatesBeforeAnythingIsTyped() {
        WindowRecordGuard record;
        QWidget* window = OpenThrowing(OpenWindow(windows::kMeleeDamage));
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(Result(window), kError);
        QCOMPARE(record.beeps, 0);
    }

    void closeLeavesWhatTheMeleeWindowHolds() {
        WindowRecordGuard record;
        QWidget* melee = OpenWindow(windows::kMeleeDamage);
        Type(melee, "txtX", "100");
        QWidget* window = OpenThrowing(melee);
        Type(window, "txtX", "7");
        Click(window, "cmdClose");
        WindowRecordGuard::Settle();
        QCOMPARE(BoxText(melee, "txtX"), QStringLiteral("100"));
    }
};

QTEST_MAIN(ThrowingDamageWindowTest)
#include "ThrowingDamageWindowTest.moc"
