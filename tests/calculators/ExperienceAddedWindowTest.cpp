// The experience added window: a count outside 1 to 8 leaves the result label exactly as the
// previous click left it, while any other click replaces it.

#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

QString CalculateWith(QWidget* window, const QString& count) {
    Type(window, Boxes(kExperienceAdded).first(), count);
    return Calculate(window, kExperienceAdded);
}

} // namespace

class ExperienceAddedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    // Each row: a first click, then a second one, and what the label shows after each.
    void clicks_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstShown");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondShown");
        QTest::newRow("answer, then 9 keeps it") << "3" << kThreePlayers << "9" << kThreePlayers;
        QTest::newRow("error, then 0 keeps it") << "abc" << kError << "0" << kError;
        QTest::newRow("fresh 9, then -1: still empty") << "9" << QString() << "-1" << QString();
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
        QWidget* window = Open(kExperienceAdded);
        QCOMPARE(CalculateWith(window, first), firstShown);
        QCOMPARE(CalculateWith(window, second), secondShown);
        // The handler never writes the box.
        QCOMPARE(BoxText(window, Boxes(kExperienceAdded).first()), second);
        QCOMPARE(record.beeps, 0);
    }
};

QTEST_MAIN(ExperienceAddedWindowTest)
#include "ExperienceAddedWindowTest.moc"
