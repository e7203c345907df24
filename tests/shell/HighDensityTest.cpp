// On a high-density screen the pictures come from their 2x files and keep their layout size.

#include "shell/Pictures.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "tests/support/WindowTesting.h"

#include <QLabel>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::WindowRecordGuard;

// Runs where one layout unit is two screen pixels and checks that the pictures gain pixels while
// the windows and labels keep their layout numbers. The later checks mean something only at that
// ratio, so initTestCase compares it first, and Qt Test skips the test functions when initTestCase
// fails.
class HighDensityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
    }

    void picturesAreSharpAtTheirLayoutSize() {
        for (const QPixmap& picture : {BackgroundPicture(), SplashLogo()}) {
            QCOMPARE(picture.devicePixelRatio(), 2.0);
        }
        // deviceIndependentSize() divides the pixels by the ratio, so 402 x 490 here stands for a
        // picture of 804 x 980 pixels.
        QCOMPARE(BackgroundPicture().deviceIndependentSize(), QSizeF(402, 490));
        QCOMPARE(SplashLogo().deviceIndependentSize(), QSizeF(105, 140));
    }

    void windowsKeepTheirLayout() {
        WindowRecordGuard record;
        QWidget* welcome = OpenWindow(windows::kWelcome);
        QCOMPARE(welcome->size(), QSize(402, 488));
        QCOMPARE(Child<QLabel>(welcome, "Label2")->geometry(), QRect(112, 112, 241, 33));
    }
};

QTEST_MAIN(HighDensityTest)
#include "HighDensityTest.moc"
