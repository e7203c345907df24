// Bold type is bold as drawn: every control its window's table sets in a bold face draws with a
// face Qt resolves as bold and with clearly more ink than the same face in regular weight. On
// Windows this runs on the real platform, whose font engine draws what the player sees.

#include "app/StartUp.h"
#include "shell/ControlTable.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowTesting.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::WindowRecordGuard;

namespace {

// Bold stems are about half as wide again as regular ones: bold draws some 1.45 times the ink
// of regular in every face here. Hinting that snaps both to the same pixels gives 1.1 to 1.2.
constexpr double kLeastBoldInk = 1.3;

// The darkness of the text drawn in black on white, summed over its pixels.
qint64 Ink(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 8, metrics.height() + 8, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + metrics.ascent(), text);
    }
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += 255 - qGray(image.pixel(x, y));
        }
    }
    return ink;
}

} // namespace

class BoldTypeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterProgramWindows();
    }

    void boldControlsDrawBold_data() {
        QTest::addColumn<const WindowEntry*>("entry");
        QTest::addColumn<QString>("control");
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            for (const Control& row : entry->controls) {
                if (row.font.bold && !row.caption.empty()) {
                    QTest::addRow("%s %s", entry->Name().data(), row.name.data())
                        << entry << ToQString(row.name);
                }
            }
        }
    }

    void boldControlsDrawBold() {
        QFETCH(const WindowEntry*, entry);
        QFETCH(QString, control);
        WindowRecordGuard record;
        const auto* widget = Child<QWidget>(OpenWindow(entry->Name()), control);
        const QFont bold = widget->font();
        QVERIFY2(QFontInfo(bold).weight() >= QFont::Bold,
                 qPrintable(QStringLiteral("%1 resolves weight %2")
                                .arg(QFontInfo(bold).family())
                                .arg(QFontInfo(bold).weight())));
        QFont regular = bold;
        regular.setBold(false);
        const QString text = widget->property("text").toString();
        const double ratio = double(Ink(text, bold)) / double(Ink(text, regular));
        QVERIFY2(ratio >= kLeastBoldInk,
                 qPrintable(QStringLiteral("%1 %2 px: bold draws %3 times the ink of regular")
                                .arg(QFontInfo(bold).family())
                                .arg(bold.pixelSize())
                                .arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(BoldTypeTest)
#include "BoldTypeTest.moc"
