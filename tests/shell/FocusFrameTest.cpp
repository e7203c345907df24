// The focus frame's colour: the desktop's highlight where it stands out at least 3:1 against
// what the frame is drawn on, else the nearest colour towards white or black that does.

#include "shell/FocusFrame.h"

#include <QColor>
#include <QTest>

using namespace grimhollow;

class FocusFrameTest : public QObject {
    Q_OBJECT

private slots:
    void contrastRatio_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same grey") << QColor(128, 128, 128) << QColor(128, 128, 128) << 1.0;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
        QTest::newRow("Qt's highlight on black")
            << QColor(48, 140, 198) << QColor(Qt::black) << 5.69;
    }

    void contrastRatio() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ContrastRatio(first, second) * 100), qRound(ratio * 100));
    }

    // Each row: the desktop's highlight, what the frame is drawn on, and whether the highlight
    // stands out there as it is.
    void focusFrameColour_data() {
        QTest::addColumn<QColor>("highlight");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<bool>("asItIs");
        const QColor qtHighlight(48, 140, 198);
        const QColor black(Qt::black);
        const QColor buttonFace(240, 240, 240);
        QTest::newRow("Qt's highlight, black field") << qtHighlight << black << true;
        QTest::newRow("Qt's highlight, button face") << qtHighlight << buttonFace << true;
        QTest::newRow("Qt's highlight, light orange")
            << qtHighlight << QColor(255, 192, 128) << false;
        QTest::newRow("navy highlight, black field") << QColor(0, 0, 128) << black << false;
        QTest::newRow("navy highlight, button face") << QColor(0, 0, 128) << buttonFace << true;
        QTest::newRow("pale highlight, button face")
            << QColor(200, 220, 255) << buttonFace << false;
        QTest::newRow("grey highlight, same grey")
            << QColor(128, 128, 128) << QColor(128, 128, 128) << false;
    }

    void focusFrameColour() {
        QFETCH(QColor, highlight);
        QFETCH(QColor, background);
        QFETCH(bool, asItIs);
        const QColor frame = FocusFrameColour(highlight, background);
        QVERIFY2(ContrastRatio(frame, background) >= kFocusFrameContrast, qPrintable(frame.name()));
        QCOMPARE(frame == highlight, asItIs);
    }
};

QTEST_MAIN(FocusFrameTest)
#include "FocusFrameTest.moc"
