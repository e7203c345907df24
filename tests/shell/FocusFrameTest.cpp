// The focus frame's colour: the desktop's highlight where it stands out at least 3:1 against
// what the frame is drawn on, else the nearest colour towards white or black that does. And the
// frame shows from the moment a window opens, before any key has moved the focus.

#include "shell/FocusFrame.h"

#include "shell/ControlTable.h"
#include "tests/support/WindowTesting.h"

#include <QColor>
#include <QImage>
#include <QTest>
#include <array>
#include <memory>

using namespace grimhollow;

namespace {

// clang-format off
constexpr auto kFocusable = std::to_array<Control>({
    // name       kind                caption  left  top width height tab look            font
    {"cmdGo",     Kind::PushButton,   "Go",      60,   60,  900,  300, 0, Look::Button,   fonts::kDialog},
    {"optHell",   Kind::OptionButton, "Hell",    60,  420, 1200,  255, 1, Look::Prompt,   fonts::kDialog},
    {"txtX",      Kind::TextBox,      "12",      60,  780, 1200,  285, 2, Look::InputBox, fonts::kDialog},
    {"cmdOther",  Kind::PushButton,   "Other",   60, 1140,  900,  300, 3, Look::Button,   fonts::kDialog},
});
// clang-format on

} // namespace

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

    void initTestCase() { grimhollow::testing::SetUpWindowTests(); }

    // Each focusable kind looks otherwise while it has the focus that the window opened with, or
    // that a click gave it, than without: no key has to be pressed first.
    void theFocusShowsWithoutAKeyPressed_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"cmdGo", "optHell", "txtX"}) {
            QTest::newRow(name) << QString::fromLatin1(name);
        }
    }

    void theFocusShowsWithoutAKeyPressed() {
        QFETCH(QString, control);
        auto window = std::make_unique<QWidget>();
        window->resize(200, 120);
        const Controls controls = BuildControls(window.get(), kFocusable);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget* focused = controls.Find(control.toStdString());
        focused->setFocus(Qt::MouseFocusReason);
        QVERIFY(focused->hasFocus());
        const QImage withFocus = focused->grab().toImage();
        controls.Find("cmdOther")->setFocus(Qt::MouseFocusReason);
        QVERIFY(!focused->hasFocus());
        QVERIFY(focused->grab().toImage() != withFocus);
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
