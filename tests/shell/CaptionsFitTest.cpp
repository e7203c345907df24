// Every caption shows whole: the decorative titles, subtitles and welcome text at their stated
// sizes inside their boxes, and the splash's labels sized to their text inside the splash's
// frame. The tables state the sizes; nothing shrinks a caption at run time, so this is where a
// face or a size that no longer fits is caught.

#include "app/StartUp.h"
#include "shell/ControlTable.h"
#include "shell/Fonts.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowTesting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <algorithm>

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
        RegisterProgramWindows();
    }

    // Every window with labels in the decorative face, and how many its table sets so.
    void decorativeCaptionsShowWhole_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("decorativeLabels");
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            const auto decorative = std::count_if(
                entry->controls.begin(), entry->controls.end(), [](const Control& row) {
                    return row.kind == Kind::Label && row.font.face == Face::Decorative;
                });
            if (decorative > 0) {
                const QString name = ToQString(entry->Name());
                QTest::newRow(qPrintable(name)) << name << static_cast<int>(decorative);
            }
        }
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
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            if (entry->kind == WindowKind::Splash) {
                const QString name = ToQString(entry->Name());
                QTest::newRow(qPrintable(name)) << name;
            }
        }
    }

    void splashLabelsStayInsideTheFrame() {
        QFETCH(QString, window);
        WindowRecordGuard record;
        const auto* frame = OpenWindow(window.toStdString())->findChild<QWidget*>("Frame1");
        QVERIFY(frame);
        const QRect inside = frame->contentsRect();
        for (const char* name : {"lblProductName", "lblCompanyProduct", "lblPlatform", "lblVersion",
                                 "lblCopyright", "lblCompany"}) {
            const auto* label = frame->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(label, name);
            QVERIFY2(inside.contains(label->geometry()), name);
            QVERIFY2(Overflow(label).isEmpty(), qPrintable(Overflow(label)));
        }
        // The copyright line leaves the company line below it whole.
        QVERIFY(!frame->findChild<QLabel*>("lblCopyright")
                     ->geometry()
                     .intersects(frame->findChild<QLabel*>("lblCompany")->geometry()));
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
