// The program's whole list of windows, as its start-up fills the window record: each window opens
// under its name as the kind of window its entry says, every "GO!" of the menu opens one, and
// every button that opens a window opens it once however often it is pressed.

#include "app/StartUp.h"
#include "shell/ControlTable.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::FindOpenWindow;
using grimhollow::testing::WindowRecordGuard;

Q_DECLARE_METATYPE(const grimhollow::WindowEntry*)

namespace {

void AddEntryColumn() {
    QTest::addColumn<const WindowEntry*>("entry");
}

void AddRow(const WindowEntry& entry) {
    const QString name = ToQString(entry.Name());
    QTest::newRow(qPrintable(name)) << &entry;
}

// The shown top-level windows of that name.
int Shown(std::string_view name) {
    int shown = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        shown += top->isVisible() && top->objectName() == ToQString(name);
    }
    return shown;
}

// Opens the window as the player reaches it: through the window and button that open it, where
// a button does.
QWidget* OpenAsThePlayerDoes(const WindowEntry& entry) {
    if (!entry.openedBy) {
        return OpenWindow(entry.Name());
    }
    QWidget* opener = OpenAsThePlayerDoes(*entry.openedBy->window);
    QTest::mouseClick(Child<QPushButton>(opener, entry.openedBy->button), Qt::LeftButton);
    WindowRecordGuard::Settle();
    return FindOpenWindow(entry.Name());
}

Qt::WindowType TypeOfKind(WindowKind kind) {
    switch (kind) {
    case WindowKind::Splash:
        return Qt::SplashScreen;
    case WindowKind::Cube:
        return Qt::Tool;
    case WindowKind::Guide:
    case WindowKind::Calculator:
        break;
    }
    return Qt::Window;
}

} // namespace

class ProgramWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterProgramWindows();
    }

    void eachWindowOpensUnderItsNameAsItsKind_data() {
        AddEntryColumn();
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            AddRow(*entry);
        }
    }

    void eachWindowOpensUnderItsNameAsItsKind() {
        QFETCH(const WindowEntry*, entry);
        WindowRecordGuard record;
        QWidget* window = OpenWindow(entry->Name());
        QVERIFY(window);
        QCOMPARE(window->objectName(), ToQString(entry->Name()));
        QCOMPARE(window->windowType(), TypeOfKind(entry->kind));
        QCOMPARE(entry->answer != nullptr, !entry->calculate.empty());
    }

    // EXIT leaves the program; each of the others opens a window.
    void everyGoOfTheMenuOpensAWindow() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        int goButtons = 0;
        for (const QPushButton* button : menu->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("GO!")) {
                ++goButtons;
                QVERIFY2(WindowRegistry::Instance().OpenedBy(windows::kMainMenu,
                                                             button->objectName().toStdString()),
                         qPrintable(button->objectName()));
            }
        }
        QVERIFY(goButtons > 0);
    }

    void openingButtonsOpenTheirWindowOnce_data() {
        AddEntryColumn();
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            if (entry->openedBy) {
                AddRow(*entry);
            }
        }
    }

    // Pressed again, the button brings the open window to the front: the same window, and no
    // second one.
    void openingButtonsOpenTheirWindowOnce() {
        QFETCH(const WindowEntry*, entry);
        WindowRecordGuard record;
        QWidget* opener = OpenAsThePlayerDoes(*entry->openedBy->window);
        const std::size_t before = WindowRegistry::Instance().OpenCount();
        QVERIFY(!FindOpenWindow(entry->Name()));
        QWidget* first = nullptr;
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(Child<QPushButton>(opener, entry->openedBy->button), Qt::LeftButton);
            WindowRecordGuard::Settle();
            QWidget* window = FindOpenWindow(entry->Name());
            QVERIFY(window && window->isVisible());
            first = first ? first : window;
            QCOMPARE(window, first);
            QCOMPARE(Shown(entry->Name()), 1);
            QCOMPARE(WindowRegistry::Instance().OpenCount(), before + 1);
        }
        QCOMPARE(record.beeps, 0);
    }
};

QTEST_MAIN(ProgramWindowsTest)
#include "ProgramWindowsTest.moc"
