// Every caption shows whole: the decorative titles, subtitles and welcome text at their stated
// sizes inside their boxes, and the splash's labels sized to their text inside the splash's
// frame. The tables state the sizes; nothing shrinks a caption at run time, so this is where a
// face or a size that no longer fits is caught.

#include "calculators/CalculatorWindows.h"
#include "cube/CubeWindows.h"
#include "shell/ControlTable.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "tests/support/WindowTesting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::WindowRecordGuard;

namespace {

// What of the label's caption falls outside its box, or an empty text when all of it shows.
QString Overflow(const QLabel* label) {
    const QRect box = label->contentsRect();
    const QFontMetrics metrics(label->font());
    const QRect text =
        label->wordWrap()
            ? metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text())
            : QRect(box.topLeft(),
                    QSize(metrics.horizontalAdvance(label->text()), metrics.height()));
    if (text.width() <= box.width() && text.height() <= box.height()) {
        return {};
    }
    return QStringLiteral("%1 (%2 px): %3 x %4 in %5 x %6")
        .arg(label->objectName())
        .arg(label->font().pixelSize())
        .arg(text.width())
        .arg(text.height())
        .arg(box.width())
        .arg(box.height());
}

bool IsDecorative(const QLabel* label) {
    return QFontInfo(label->font()).family() == QFontInfo(MakeFont(fonts::kTitle)).family();
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCalculatorWindows();
        RegisterCubeWindows();
    }

    void decorativeCaptionsShowWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("decorativeLabels");
        QTest::newRow("welcome") << "StartUp" << 3;
        QTest::newRow("main menu") << "MainPage" << 2;
        QTest::newRow("monster base experience") << "MonsterBaseExperience" << 2;
        QTest::newRow("attack rating") << "AttackRating" << 2;
        // The narrowest title box of all.
        QTest::newRow("mana regeneration") << "Manaregeneration" << 2;
        QTest::newRow("experience added") << "ExperienceAdded" << 2;
        QTest::newRow("experience loss") << "ExperienceLoss" << 4;
        QTest::newRow("melee damage") << "TotalDamage" << 2;
        QTest::newRow("throwing damage") << "TotalDamage1" << 2;
    }

    void decorativeCaptionsShowWhole() {
        QFETCH(QString, window);
        QFETCH(int, decorativeLabels);
        WindowRecordGuard record;
        QWidget* opened = OpenWindow(window.toStdString());
        QStringList overflows;
        int checked = 0;
        for (const QLabel* label : opened->findChildren<QLabel*>()) {
            if (IsDecorative(label)) {
                ++checked;
                overflows << Overflow(label);
            }
        }
        overflows.removeAll(QString());
        QCOMPARE(checked, decorativeLabels);
        QVERIFY2(overflows.isEmpty(), qPrintable(overflows.join(u"; ")));
    }

    void splashLabelsStayInsideTheFrame_data() {
        QTest::addColumn<QString>("window");
        QTest::newRow("opening splash") << "frmSplash";
        QTest::newRow("closing splash") << "frmSplash1";
    }

    void splashLabelsStayInsideTheFrame() {
        QFETCH(QString, window);
        WindowRecordGuard record;
        const auto* frame = OpenWindow(window.toStdString())->findChild<QWidget*>("Frame1");
        QVERIFY(frame);
        const QRect inside = frame->contentsRect();
        for (const char* name :
             {"lblProductName", "lblCompanyProduct", "lblPlatform", "lblVersion"}) {
            const auto* label = frame->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            QVERIFY2(inside.contains(label->geometry()), name);
            QVERIFY2(Overflow(label).isEmpty(), qPrintable(Overflow(label)));
        }
        // At the size the table states, the largest at which the product name shows whole.
        const QLabel* product = frame->findChild<QLabel*>("lblProductName");
        QFont larger = product->font();
        larger.setPixelSize(larger.pixelSize() + 1);
        const int largerWidth = QFontMetrics(larger).horizontalAdvance(product->text());
        QVERIFY(product->x() + largerWidth > inside.right() + 1);
    }
};

QTEST_MAIN(CaptionsFitTest)
#include "CaptionsFitTest.moc"
