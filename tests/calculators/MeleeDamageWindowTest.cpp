// The melee damage window: the throwing damage window it opens, once, and which outlives it,
// and the caption of the button that opens it.

#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

QWidget* OpenMelee() {
    return Open(kMeleeDamage);
}

// The melee window's one button that opens another window, the throwing damage window.
OpenedFromHere ThrowingWeapons() {
    const std::vector<OpenedFromHere> opened = OpeningButtons(kMeleeDamage);
    if (opened.size() != 1) {
        qFatal("the melee window opens %zu windows", opened.size());
    }
    return opened.front();
}

QWidget* Throwing() {
    return FindOpenWindow(ThrowingWeapons().window);
}

} // namespace

class MeleeDamageWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    void throwingWeaponsOpensOneThrowingWindow() {
        WindowRecordGuard record;
        QWidget* melee = OpenMelee();
        Type(melee, "txtX", "100");
        Type(melee, "txtY", "2");
        Type(melee, "txtZ", "10");
        const QString answer = Calculate(melee, kMeleeDamage);
        Click(melee, ThrowingWeapons().button);
        QWidget* throwing = Throwing();
        QVERIFY(throwing);
        QVERIFY(throwing->isVisible());
        QVERIFY(throwing != melee);
        Type(throwing, "txtX", "7");
        // A second click shows that same window with what it holds.
        Click(melee, ThrowingWeapons().button);
        QCOMPARE(Throwing(), throwing);
        QCOMPARE(BoxText(throwing, "txtX"), QStringLiteral("7"));
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{2});
        // The melee window is left as it was.
        QVERIFY(melee->isVisible());
        QCOMPARE(BoxText(melee, "txtX"), QStringLiteral("100"));
        QCOMPARE(ResultText(melee), answer);
        QCOMPARE(record.beeps, 0);
    }

    void theThrowingWindowOutlivesItsOpener() {
        WindowRecordGuard record;
        QWidget* melee = OpenMelee();
        Click(melee, ThrowingWeapons().button);
        QWidget* throwing = Throwing();
        Type(throwing, "txtX", "7");
        Click(melee, CloseButton(kMeleeDamage));
        WindowRecordGuard::Settle();
        QVERIFY(!FindOpenWindow(kMeleeDamage.window));
        QCOMPARE(Throwing(), throwing);
        QVERIFY(throwing->isVisible());
        QCOMPARE(BoxText(throwing, "txtX"), QStringLiteral("7"));
        QCOMPARE(record.programEnds, 0);
    }

    // The button is narrower than its caption: the caption wraps at the blank, none of it clipped.
    void theThrowingWeaponsCaptionShowsWhole() {
        WindowRecordGuard record;
        auto* button = Child<QPushButton>(OpenMelee(), ThrowingWeapons().button);
        const QStringList lines = button->text().split(u'\n');
        QCOMPARE(lines.join(u' '), QStringLiteral("Throwing Weapons"));
        const QFontMetrics metrics(button->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) < button->width(), qPrintable(line));
        }
        QVERIFY(metrics.lineSpacing() * lines.size() < button->height());
    }
};

QTEST_MAIN(MeleeDamageWindowTest)
#include "MeleeDamageWindowTest.moc"
