// The throwing damage window, opened as the program opens it: from the melee damage window.

#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

class ThrowingDamageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    // Calculate has the focus when the window opens.
    void theKeyboardCalculatesBeforeAnythingIsTyped() {
        WindowRecordGuard record;
        QWidget* window = Open(kThrowingDamage);
        QTest::keyClick(window->focusWidget(), Qt::Key_Space);
        QCOMPARE(ResultText(window), kError);
        QCOMPARE(record.beeps, 0);
    }

    void closeLeavesWhatTheMeleeWindowHolds() {
        WindowRecordGuard record;
        QWidget* melee = Open(kMeleeDamage);
        Type(melee, "txtX", "100");
        QWidget* window = Open(kThrowingDamage);
        Type(window, "txtX", "7");
        Click(window, CloseButton(kThrowingDamage));
        WindowRecordGuard::Settle();
        QCOMPARE(BoxText(melee, "txtX"), QStringLiteral("100"));
    }
};

QTEST_MAIN(ThrowingDamageWindowTest)
#include "ThrowingDamageWindowTest.moc"
