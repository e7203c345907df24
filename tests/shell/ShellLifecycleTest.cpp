// The start-up and exit roads through the shell windows, and the window record that
// decides when the program ends.

#include "shell/ProgramWindow.h"
#include "shell/ShellEntries.h"
#include "shell/ShellWindows.h"
#include "shell/SplashWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::FindOpenWindow;
using grimhollow::testing::WindowRecordGuard;

namespace {

// Stand in for the windows that later layers provide: three calculators and a tool window that
// the menu's first three "GO!" buttons and its sixth open; its fourth, fifth and eighth open none.
class StubWindow : public ProgramWindow {
public:
    // The entry's control list is empty, so the text box is made here, with the window as its
    // parent and owner. It starts without text, which lets a test tell a newly built window from
    // one that was kept open.
    explicit StubWindow(const WindowEntry& entry) : ProgramWindow(entry.layout) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("txtX"));
    }
};

// Builds an entry in which only the name, the menu button and the border vary. The openedBy pair
// ties the window to a button of the main menu, so a click there finds it without further wiring.
// The tool window gets WindowKind::Calculator too and differs from the calculators by its border
// alone.
constexpr WindowEntry StubEntry(std::string_view name, const char* button,
                                Border border = Border::FixedSingle) {
    return {.layout = {name, kProgramTitle, 6030, 7350, border, true},
            .kind = WindowKind::Calculator,
            .controls = {},
            .openedBy = OpeningButton{&kMainMenuWindow, button}};
}

const WindowEntry kFirstStub = StubEntry("FirstStub", "Command1");
const WindowEntry kSecondStub = StubEntry("SecondStub", "Command2");
const WindowEntry kThirdStub = StubEntry("ThirdStub", "Command3");
const WindowEntry kToolStub = StubEntry("ToolStub", "Command6", Border::ToolWindow);

void RegisterStubs() {
    for (const WindowEntry* entry : {&kFirstStub, &kSecondStub, &kThirdStub, &kToolStub}) {
        // The factory captures the entry's address by value, because the loop variable is gone
        // when a window is opened later. The address stays good since the four entries live at
        // namespace scope for the whole run. Each call of the factory makes a new StubWindow.
        WindowRegistry::Instance().Register(*entry, [entry] { return new StubWindow(*entry); });
    }
}

// The windows' first paint and hide, in the order they come, by window name.
class PaintsAndHides final : public QObject {
public:
    // A filter on the application object sees the events of all widgets in its thread, so windows
    // that open after this point are recorded without being hooked one by one. The destructor ends
    // the recording with the scope.
    PaintsAndHides() { qApp->installEventFilter(this); }
    ~PaintsAndHides() override { qApp->removeEventFilter(this); }
    PaintsAndHides(const PaintsAndHides&) = delete;
    PaintsAndHides& operator=(const PaintsAndHides&) = delete;

    // Holds each window's first paint and first hide once, in order of arrival. Repeated paints
    // would otherwise push later events out of the places that a test compares.
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Child widgets get paint and hide events as well; isWindow() keeps them out of the
        // record.
        if (widget && widget->isWindow() &&
            (event->type() == QEvent::Paint || event->type() == QEvent::Hide)) {
            const QString what =
                widget->objectName() +
                QLatin1String(event->type() == QEvent::Paint ? " painted" : " hidden");
            if (!seen.contains(what)) {
                seen << what;
            }
        }
        // Returning false lets the event go on to its widget. Returning true would swallow the
        // very paints and hides being watched.
        return false;
    }
};

// Clicks the button of that object name and settles before it returns, so a caller can look at the
// windows straight away. The click may close the window itself, which is why callers then look
// windows up by name.
void Click(QWidget* window, const char* button) {
    QTest::mouseClick(Child<QPushButton>(window, button), Qt::LeftButton);
    WindowRecordGuard::Settle();
}

// The cast is unchecked and yields null when no opening splash is open, so call this only while
// one is.
SplashWindow* OpeningSplash() {
    return static_cast<SplashWindow*>(FindOpenWindow(windows::kOpeningSplash));
}

} // namespace

class ShellLifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterStubs();
    }

    // Both splashes run side by side on the real timers; each first tick comes no earlier than
    // 6000 ms after its window was created.
    void splashTimerIsASixSecondTimerRunningFromCreation() {
        WindowRecordGuard record;
        const std::array names{windows::kOpeningSplash, windows::kClosingSplash};
        std::array<QElapsedTimer, names.size()> sinceCreation;
        std::array<qint64, names.size()> firstTick{-1, -1};
        for (std::size_t i = 0; i < names.size(); ++i) {
            sinceCreation[i].start();
            auto* splash = static_cast<SplashWindow*>(OpenWindow(names[i]));
            QCOMPARE(splash->Timer()->interval(), 6000);
            QVERIFY(splash->Timer()->isActive());
            connect(splash->Timer(), &QTimer::timeout, splash, [&, i] {
                if (firstTick[i] < 0) {
                    firstTick[i] = sinceCreation[i].elapsed();
                }
            });
        }
        QTRY_VERIFY_WITH_TIMEOUT(firstTick[0] >= 0 && firstTick[1] >= 0, 10000);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const QByteArray early = QByteArray(names[i].data(), qsizetype(names[i].size())) +
                                     " ticked after " + QByteArray::number(firstTick[i]) + " ms";
            QVERIFY2(firstTick[i] >= 6000, early.constData());
        }
    }

    // The welcome window is on the screen, drawn, before the splash goes: one frame changes.
    void leftAloneTheSplashBeepsAndShowsTheWelcomeWindow() {
        WindowRecordGuard record;
        SplashWindow* splash = static_cast<SplashWindow*>(OpenWindow(windows::kOpeningSplash));
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QTimer* timer = splash->Timer();
        const PaintsAndHides order;
        splash->TimerTick();
        QVERIFY(!timer->isActive());
        QTRY_VERIFY(!FindOpenWindow(windows::kOpeningSplash));
        WindowRecordGuard::Settle();
        QVERIFY(FindOpenWindow(windows::kWelcome));
        const QString welcome = QString::fromLatin1(windows::kWelcome.data());
        const QString opening = QString::fromLatin1(windows::kOpeningSplash.data());
        QCOMPARE(order.seen.mid(0, 2), (QStringList{welcome + " painted", opening + " hidden"}));
        QCOMPARE(record.beeps, 1);
        QCOMPARE(record.programEnds, 0);
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{1});
    }

    void theRealTimerFiresTheSameHandler() {
        WindowRecordGuard record;
        OpenWindow(windows::kOpeningSplash);
        OpeningSplash()->Timer()->setInterval(1);
        QTRY_VERIFY(FindOpenWindow(windows::kWelcome));
        WindowRecordGuard::Settle();
        QVERIFY(!FindOpenWindow(windows::kOpeningSplash));
        QCOMPARE(record.beeps, 1);
    }

    void startOpensTheMainMenuWithoutABeep() {
        WindowRecordGuard record;
        Click(OpenWindow(windows::kWelcome), "Command1");
        QVERIFY(FindOpenWindow(windows::kMainMenu));
        // The welcome window goes once the menu has drawn itself.
        QTRY_VERIFY(!FindOpenWindow(windows::kWelcome));
        QCOMPARE(record.beeps, 0);
        QCOMPARE(record.programEnds, 0);
    }

    void exitRoads_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("welcome Exit")
            << QString::fromLatin1(windows::kWelcome.data()) << "Command2";
        QTest::newRow("menu EXIT") << QString::fromLatin1(windows::kMainMenu.data()) << "Command7";
    }

    void exitRoads() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        WindowRecordGuard record;
        QWidget* own = OpenWindow(window.toStdString());
        Click(own, button.toLatin1().constData());
        QCOMPARE(record.beeps, 1);
        QVERIFY(FindOpenWindow(windows::kClosingSplash));
        QVERIFY(!FindOpenWindow(window.toStdString()));
        QCOMPARE(record.programEnds, 0);

        static_cast<SplashWindow*>(FindOpenWindow(windows::kClosingSplash))->TimerTick();
        QCOMPARE(record.programEnds, 1);
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{0});
        QCOMPARE(record.beeps, 1);
    }

    void exitLeavesCalculatorsOpenUntilTheClosingSplashEnds() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        Click(menu, "Command1");
        Click(menu, "Command2");
        Click(menu, "Command3");
        QWidget* stub = FindOpenWindow(kFirstStub.Name());
        QVERIFY(stub && FindOpenWindow(kSecondStub.Name()) && FindOpenWindow(kThirdStub.Name()));
        Click(menu, "Command7");
        QVERIFY(!FindOpenWindow(windows::kMainMenu));
        QVERIFY(stub->isVisible());
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{4});

        static_cast<SplashWindow*>(FindOpenWindow(windows::kClosingSplash))->TimerTick();
        QCOMPARE(record.programEnds, 1);
        QVERIFY(!stub->isVisible());
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{0});
    }

    void goOnAnOpenWindowOnlyBringsItToTheFront() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        Click(menu, "Command1");
        QWidget* first = FindOpenWindow(kFirstStub.Name());
        Child<QLineEdit>(first, "txtX")->setText(QStringLiteral("100"));
        Click(menu, "Command1");
        // The same pointer and the kept text "100" both show that the second click built no new
        // window. The count of two is the menu and this one.
        QCOMPARE(FindOpenWindow(kFirstStub.Name()), first);
        QCOMPARE(Child<QLineEdit>(first, "txtX")->text(), QStringLiteral("100"));
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{2});
    }

    void reopenedWindowShowsItsInitialTexts() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        Click(menu, "Command1");
        Child<QLineEdit>(FindOpenWindow(kFirstStub.Name()), "txtX")->setText("7");
        CloseWindow(FindOpenWindow(kFirstStub.Name()));
        WindowRecordGuard::Settle();
        QVERIFY(!FindOpenWindow(kFirstStub.Name()));
        Click(menu, "Command1");
        // The "7" typed earlier is gone because the factory built a new window. The menu stayed
        // open meanwhile, so closing the calculator did not end the program.
        QCOMPARE(Child<QLineEdit>(FindOpenWindow(kFirstStub.Name()), "txtX")->text(), QString());
        QCOMPARE(record.programEnds, 0);
    }

    void goWithoutAWindowYetOpensNothing() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        // No stub is registered for these three buttons, so the menu must remain the only open
        // window.
        for (const char* button : {"Command4", "Command5", "Command8"}) {
            Click(menu, button);
        }
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{1});
        QCOMPARE(record.beeps, 0);
    }

    // The title bar's close box is the close operation; no handler of the window runs.
    void closeBoxRoads_data() {
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QString>("closed");
        QTest::addColumn<int>("programEnds");
        const QString menu = QString::fromLatin1(windows::kMainMenu.data());
        const QString welcome = QString::fromLatin1(windows::kWelcome.data());
        const QString stub = ToQString(kFirstStub.Name());
        const QString tool = ToQString(kToolStub.Name());
        QTest::newRow("welcome alone") << QStringList{welcome} << welcome << 1;
        QTest::newRow("menu alone") << QStringList{menu} << menu << 1;
        QTest::newRow("menu with a calculator") << QStringList{menu, stub} << menu << 0;
        QTest::newRow("calculator with the menu") << QStringList{menu, stub} << stub << 0;
        QTest::newRow("tool window last") << QStringList{tool} << tool << 1;
        QTest::newRow("menu with the tool window") << QStringList{menu, tool} << menu << 0;
    }

    void closeBoxRoads() {
        QFETCH(QStringList, opened);
        QFETCH(QString, closed);
        QFETCH(int, programEnds);
        WindowRecordGuard record;
        for (const QString& name : opened) {
            OpenWindow(name.toStdString());
        }
        // close() returns true only when the window accepts the close, so a window that refused
        // would fail here.
        QVERIFY(FindOpenWindow(closed.toStdString())->close());
        WindowRecordGuard::Settle();
        QCOMPARE(record.programEnds, programEnds);
        QCOMPARE(record.beeps, 0);
        // Unlike the exit buttons, the close box brings neither a beep nor the closing splash,
        // even when it ends the program.
        QVERIFY(!FindOpenWindow(windows::kClosingSplash));
    }

    void lastCalculatorClosingEndsTheProgramAfterTheMenuWentFirst() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        Click(menu, "Command1");
        Click(menu, "Command6");
        menu->close();
        WindowRecordGuard::Settle();
        CloseWindow(FindOpenWindow(kFirstStub.Name()));
        // The tool window alone keeps the program running: of three open windows, the menu and the
        // calculator are gone and one is left.
        QCOMPARE(record.programEnds, 0);
        CloseWindow(FindOpenWindow(kToolStub.Name()));
        // No Settle comes between, so CloseWindow must have recorded the end by the time it
        // returns.
        QCOMPARE(record.programEnds, 1);
    }

    void clickingASplashDoesNothing() {
        WindowRecordGuard record;
        QWidget* splash = OpenWindow(windows::kOpeningSplash);
        QTest::mouseClick(splash, Qt::LeftButton);
        for (QWidget* child : splash->findChildren<QWidget*>()) {
            QTest::mouseClick(child, Qt::LeftButton);
        }
        WindowRecordGuard::Settle();
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{1});
        QVERIFY(OpeningSplash()->Timer()->isActive());
        QCOMPARE(record.beeps, 0);
    }
};

QTEST_MAIN(ShellLifecycleTest)
#include "ShellLifecycleTest.moc"
