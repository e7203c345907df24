// Every window's frame as Windows holds it: no minimise or maximise box and no sizing border on
// any window, and a maximise request leaves the window as it was. Runs on the real platform, as
// only there do the windows have the system's styles.

#include "app/StartUp.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowTesting.h"

#include <QTest>
#include <QWidget>
#include <windows.h>

using namespace grimhollow;
using grimhollow::testing::WindowRecordGuard;

namespace {

constexpr LONG_PTR kForbidden = WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_THICKFRAME;

// What each kind of border keeps: the titled windows and the tool window a caption and a system
// menu (the close box), the splashes a popup with no caption; the splashes and the tool window
// stay out of the taskbar as tool windows.
struct Frame {
    LONG_PTR present;
    LONG_PTR absent;
    bool toolWindow;
};

Frame FrameOf(Border border) {
    switch (border) {
    case Border::DialogFrame:
        return {WS_POPUP, WS_CAPTION | WS_SYSMENU, true};
    case Border::ToolWindow:
        return {WS_CAPTION | WS_SYSMENU, 0, true};
    case Border::FixedSingle:
        break;
    }
    return {WS_CAPTION | WS_SYSMENU, 0, false};
}

QString Hex(LONG_PTR value) {
    return QStringLiteral("0x%1").arg(quint64(value), 8, 16, QLatin1Char('0'));
}

} // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterProgramWindows();
    }

    void styles_data() { EveryWindow(); }

    void styles() {
        QFETCH(const WindowEntry*, entry);
        WindowRecordGuard record;
        const HWND handle = Shown(entry);
        const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
        const LONG_PTR extended = GetWindowLongPtrW(handle, GWL_EXSTYLE);
        qInfo("style %s, extended style %s", qPrintable(Hex(style)), qPrintable(Hex(extended)));
        QVERIFY2(
            !(style & kForbidden),
            qPrintable(QStringLiteral("style %1 has %2").arg(Hex(style), Hex(style & kForbidden))));
        const Frame frame = FrameOf(entry->layout.border);
        QCOMPARE(Hex(style & frame.present), Hex(frame.present));
        QCOMPARE(Hex(style & frame.absent), Hex(0));
        QCOMPARE(bool(extended & WS_EX_TOOLWINDOW), frame.toolWindow);
    }

    void maximise_data() { EveryWindow(); }

    void maximise() {
        QFETCH(const WindowEntry*, entry);
        WindowRecordGuard record;
        const HWND handle = Shown(entry);
        RECT before{};
        GetWindowRect(handle, &before);
        ShowWindow(handle, SW_MAXIMIZE);
        QCoreApplication::processEvents();
        RECT after{};
        GetWindowRect(handle, &after);
        QCOMPARE(Size(after), Size(before));
        QCOMPARE(QPoint(after.left, after.top), QPoint(before.left, before.top));
        const QWidget* window = QWidget::find(WId(handle));
        QCOMPARE(window->size(), window->minimumSize());
    }

private:
    static void EveryWindow() {
        QTest::addColumn<const WindowEntry*>("entry");
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            QTest::addRow("%s", entry->Name().data()) << entry;
        }
    }

    static HWND Shown(const WindowEntry* entry) {
        QWidget* window = OpenWindow(entry->Name());
        if (!QTest::qWaitForWindowExposed(window)) {
            qFatal("%s was never shown", entry->Name().data());
        }
        return reinterpret_cast<HWND>(window->winId());
    }

    static QSize Size(const RECT& rect) { return {rect.right - rect.left, rect.bottom - rect.top}; }
};

QTEST_MAIN(WindowFramesTest)
#include "WindowFramesTest.moc"
