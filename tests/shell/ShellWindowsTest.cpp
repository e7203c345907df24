// The shell windows as a player meets them: window kinds and places, keyboard use, and what
// assistive technology finds.

#include "shell/ShellWindows.h"

#include "shell/ControlTable.h"
#include "shell/Fonts.h"
#include "shell/Pictures.h"
#include "shell/WindowNames.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Accessible;
using grimhollow::testing::AccessibleDescription;
using grimhollow::testing::AccessibleName;
using grimhollow::testing::Child;
using grimhollow::testing::FindOpenWindow;
using grimhollow::testing::IsCentredOnScreen;
using grimhollow::testing::TabWalk;
using grimhollow::testing::WindowRecordGuard;

class ShellWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
    }

    void windowKinds_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("titleBar");
        QTest::addColumn<QString>("caption");
        // Splash windows draw a 3-pixel dialog frame around their 492 x 283 client area.
        QTest::newRow("opening splash") << "frmSplash" << QSize(498, 289) << false << "";
        QTest::newRow("closing splash") << "frmSplash1" << QSize(498, 289) << false << "";
        const QString title = ToQString(kProgramTitle);
        QTest::newRow("welcome") << "StartUp" << QSize(402, 488) << true << title;
        QTest::newRow("main menu") << "MainPage" << QSize(401, 490) << true << title;
    }

    void windowKinds() {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QFETCH(bool, titleBar);
        QFETCH(QString, caption);
        WindowRecordGuard record;
        QWidget* w = OpenWindow(window.toStdString());
        QCOMPARE(w->size(), size);
        // Equal minimum and maximum sizes are what keep a player from resizing the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QCOMPARE(bool(flags & Qt::WindowTitleHint), titleBar);
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), titleBar);
        // The window type is a value within the flags rather than a single bit, so it is compared
        // whole. A window without a title bar must be a splash screen, and one with a title bar
        // must not.
        QCOMPARE(w->windowType() == Qt::SplashScreen, !titleBar);
        if (titleBar) {
            QCOMPARE(w->windowTitle(), caption);
        }
    }

    void placement() {
        WindowRecordGuard record;
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The opening splash's client area stands at 2205 x 1800 twips from the screen's corner.
        QCOMPARE(OpenWindow(windows::kOpeningSplash)->pos() + QPoint(3, 3),
                 screen.topLeft() + QPoint(147, 120));
        for (std::string_view name :
             {windows::kClosingSplash, windows::kWelcome, windows::kMainMenu}) {
            QVERIFY2(IsCentredOnScreen(OpenWindow(name)), std::string(name).c_str());
        }
    }

    void splashTexts() {
        WindowRecordGuard record;
        QCOMPARE(Child<QLabel>(OpenWindow(windows::kOpeningSplash), "lblCompanyProduct")->text(),
                 QStringLiteral("Tarnwick Presents"));
        QLabel* thanks = Child<QLabel>(OpenWindow(windows::kClosingSplash), "lblCompanyProduct");
        QCOMPARE(thanks->text(), QStringLiteral("Thanks For Using"));
        // The opening splash is still open from the first check, so it is looked up here and not
        // opened again.
        QVERIFY(
            !Child<QLabel>(FindOpenWindow(windows::kOpeningSplash), "imgLogo")->pixmap().isNull());
    }

    // The pictures and the decorative face come from the program itself, not the desktop.
    void bundledAssets() {
        // size() counts pixels, not layout units, so these numbers hold at a pixel ratio of 1.
        // HighDensityTest checks the same pictures at 2.
        QCOMPARE(BackgroundPicture().size(), QSize(402, 490));
        QCOMPARE(SplashLogo().size(), QSize(105, 140));
        // QFontInfo gives the family that Qt really uses, where QFont would only repeat the one
        // asked for. A face that failed to load would therefore show up as some other family.
        QCOMPARE(QFontInfo(MakeFont(fonts::kTitle)).family(), QStringLiteral("Yanone Kaffeesatz"));
        QCOMPARE(QFontInfo(MakeFont(fonts::kArial)).family(), QStringLiteral("Liberation Sans"));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // Buttons draw with the application's own palette, whatever the desktop's, and opened again
    // they still do: the style caches its button pictures under the palette, so a palette copy
    // per button would make that cache grow with every window opened.
    void buttonsShareTheApplicationPalette() {
        // The second round opens the window anew, since the guard inside the loop ends with each
        // round.
        for (int opening = 0; opening < 2; ++opening) {
            WindowRecordGuard record;
            QWidget* welcome = OpenWindow(windows::kWelcome);
            for (const char* name : {"Command1", "Command2"}) {
                const QPalette palette = Child<QPushButton>(welcome, name)->palette();
                // Equal cache keys mean that the button shares the application's palette data. A
                // separate palette with the very same colours would have another key, so comparing
                // colours alone would miss a copy.
                QCOMPARE(palette.cacheKey(), QApplication::palette().cacheKey());
                QCOMPARE(palette.color(QPalette::Button), QColor(240, 240, 240));
                QCOMPARE(palette.color(QPalette::ButtonText), QColor(0, 0, 0));
                QCOMPARE(palette.color(QPalette::Disabled, QPalette::ButtonText),
                         QColor(128, 128, 128));
            }
        }
    }

    void welcomeText() {
        WindowRecordGuard record;
        const QString text = Child<QLabel>(OpenWindow(windows::kWelcome), "Label1")->text();
        QVERIFY(text.startsWith(
            "Welcome to Tarnwick's free state of the art program, which has been designed to "
            "help you calculate various important things in Grimhollow. "));
        QVERIFY(text.endsWith(" Click \"Start\" to continue or \"Exit\" to quit."));
        QVERIFY(text.contains("example.org"));
    }

    // Return and Enter are different keys in Qt, the main one and the keypad's, and each appears
    // in one row. No tab leaves the focus on Start and one tab moves it to Exit, which is the road
    // that beeps.
    void keyboardOnTheWelcomeWindow_data() {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<int>("beeps");
        QTest::newRow("space on Start") << 0 << int(Qt::Key_Space) << "MainPage" << 0;
        QTest::newRow("enter on Start") << 0 << int(Qt::Key_Return) << "MainPage" << 0;
        QTest::newRow("tab, space on Exit") << 1 << int(Qt::Key_Space) << "frmSplash1" << 1;
        QTest::newRow("tab, enter on Exit") << 1 << int(Qt::Key_Enter) << "frmSplash1" << 1;
    }

    void keyboardOnTheWelcomeWindow() {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(QString, opens);
        QFETCH(int, beeps);
        WindowRecordGuard record;
        QWidget* welcome = OpenWindow(windows::kWelcome);
        QCOMPARE(welcome->focusWidget()->objectName(), QStringLiteral("Command1"));
        for (int i = 0; i < tabs; ++i) {
            QTest::keyClick(welcome->focusWidget(), Qt::Key_Tab);
        }
        QTest::keyClick(welcome->focusWidget(), Qt::Key(key));
        WindowRecordGuard::Settle();
        QVERIFY(FindOpenWindow(opens.toStdString()));
        QTRY_VERIFY(!FindOpenWindow(windows::kWelcome));
        QCOMPARE(record.beeps, beeps);
    }

    void mainMenuTabOrderEndsWithTheFirstEntry() {
        WindowRecordGuard record;
        // The menu has eight buttons. The ninth stop shows that the walk wraps round to the first
        // without landing on a label.
        QCOMPARE(TabWalk(OpenWindow(windows::kMainMenu), 9),
                 QStringList({"Command1", "Command2", "Command3", "Command4", "Command5",
                              "Command6", "Command7", "Command8", "Command1"}));
    }

    void mainMenuStacksButtonsAboveLabels() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        // children() runs from the bottom of the stacking order to the top.
        QStringList order;
        for (QObject* child : menu->children()) {
            // children() can also hold objects that are not widgets, and those have no place in
            // the stacking order.
            if (qobject_cast<QWidget*>(child)) {
                order << child->objectName();
            }
        }
        QCOMPARE(order.first(), QStringLiteral("Label1"));
        QCOMPARE(order.last(), QStringLiteral("Command8"));
        // Label9 directly below Command1 marks the border between the two groups. Together with
        // the two ends, it checks the order without listing every control.
        QCOMPARE(order.indexOf("Label9") + 1, order.indexOf("Command1"));
    }

    // Seven buttons share the name "GO!", so only their descriptions tell a listener which is
    // which. The descriptions are compared letter for letter, spelling included, so a change to
    // the menu's wording must be made here too.
    void goButtonsAreToldApartByTheirEntries() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        const std::pair<const char*, const char*> entries[] = {
            {"Command8", "Check the final damage of a specific weapon"},
            {"Command1", "Calculate Monster's Base Experience"},
            {"Command2", "Check your attack rating"},
            {"Command3", "Check Mana regenration/second"},
            {"Command4", "Check for monster experience in multi-player games"},
            {"Command5",
             "Check how much experience you lose everytime you die in Nightmare and hill"},
            {"Command6", "Check all Horadric Cube formulae"},
        };
        for (const auto& [button, entry] : entries) {
            QPushButton* go = Child<QPushButton>(menu, button);
            QAccessibleInterface* a11y = Accessible(go);
            QCOMPARE(a11y->role(), QAccessible::Button);
            QCOMPARE(AccessibleName(go), QStringLiteral("GO!"));
            QCOMPARE(AccessibleDescription(go), QString::fromUtf8(entry));
            // The button can take the focus while its entry's label, checked below, cannot. A
            // keyboard user therefore meets each entry once, through the button's description.
            QVERIFY(a11y->state().focusable);
        }
        QCOMPARE(AccessibleName(Child<QPushButton>(menu, "Command7")), QStringLiteral("EXIT"));
        QLabel* entry = Child<QLabel>(menu, "Label6");
        QCOMPARE(Accessible(entry)->role(), QAccessible::StaticText);
        QCOMPARE(AccessibleName(entry), QStringLiteral("Check all Horadric Cube formulae"));
        QVERIFY(!Accessible(entry)->state().focusable);
    }

    void welcomeButtonsAreNamedByTheirCaptions() {
        WindowRecordGuard record;
        QWidget* welcome = OpenWindow(windows::kWelcome);
        QCOMPARE(AccessibleName(Child<QPushButton>(welcome, "Command1")), QStringLiteral("Start"));
        QCOMPARE(AccessibleName(Child<QPushButton>(welcome, "Command2")), QStringLiteral("Exit"));
    }

    // The two windows share their caption with the calculators; by ear the subtitle tells them
    // apart, while the title bar keeps the caption.
    void theWindowsAreToldApartBySubtitle_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::newRow("welcome") << "StartUp"
                                 << "Grimhollow Data Base - WELCOME";
        QTest::newRow("main menu") << "MainPage"
                                   << "Grimhollow Data Base - Main Menu";
    }

    void theWindowsAreToldApartBySubtitle() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        WindowRecordGuard record;
        QWidget* opened = OpenWindow(window.toStdString());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Grimhollow Data Base"));
        // The accessible name is the title, a dash and the subtitle, such as "Grimhollow Data Base
        // - Main Menu". The title compared above is the same in both rows, so it could not tell
        // the windows apart.
        QCOMPARE(AccessibleName(opened), name);
    }
};

QTEST_MAIN(ShellWindowsTest)
#include "ShellWindowsTest.moc"
