// The Horadric Cube window as the player meets it: the three option groups, what a first
// ingredient enables, the answer, the keyboard, assistive technology and the window's life.

#include "cube/CubeWindows.h"
#include "shell/ResultLabel.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "tests/reference/ReferenceAnswers.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/WorkedExamples.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <bit>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>
#include <utility>

using namespace grimhollow;
using grimhollow::testing::Accessible;
using grimhollow::testing::Child;
using grimhollow::testing::CubeRow;
using grimhollow::testing::FindOpenWindow;
using grimhollow::testing::IsCentredOnScreen;
using grimhollow::testing::kCubeRows;
using grimhollow::testing::ResultText;
using grimhollow::testing::TabWalk;
using grimhollow::testing::WindowRecordGuard;

namespace {

// The name under which the window is opened, found again and looked up in the registry. It is also
// the object name expected of the parent of the first ingredients, which stand directly on the
// window.
constexpr std::string_view kCube = "HoradricCube";

// The window's option buttons as the formulae's description names them, group by group, each
// in the window's top-to-bottom order, with their captions and the container each stands in.
struct OptionButtonRow {
    // The object name, which serves both to find the widget and to ask for the option through
    // AnswerInputs.
    const char* name;
    const char* caption;
    // The object name of the parent widget. Buttons that share a container exclude one another;
    // buttons in different containers do not.
    const char* container;
};
// The order matters twice: Selected lists checked buttons in this order, and the test over every
// selection takes a button's position here as its bit number.
constexpr OptionButtonRow kOptionButtons[] = {
    {"opt3Rings", "3 Rings", "HoradricCube"},
    {"opt3Amulets", "3 Amulets", "HoradricCube"},
    {"opt3Health", "3 Health Potions", "HoradricCube"},
    {"opt3Gems", "3 Gems (Same Type)", "HoradricCube"},
    {"opt6Gems", "6 Gems (Any Type)", "HoradricCube"},
    {"opt2Bolts", "2 Quivers of Bolts", "HoradricCube"},
    {"opt2Arrows", "2 Quivers of Arrows", "HoradricCube"},
    {"opt1Spear", "1 Spear", "HoradricCube"},
    {"opt1Axe", "1 Axe", "HoradricCube"},
    {"opt3Perfect", "3 Perfect Gems (Any Type)", "HoradricCube"},
    {"optStaring", "Starling Gas Potions", "HoradricCube"},
    {"optWirt", "Wirt's Leg", "HoradricCube"},
    {"opt3Mana", "3 Mana Potions", "Frame2"},
    {"opt1Sword", "1 Sword", "Frame2"},
    {"opt1Arrow", "1 Quiver of Arrows", "Frame2"},
    {"opt2Daggers", "2 Daggers", "Frame2"},
    {"opt1Magic", "1 Magic Item", "Frame2"},
    {"optAnyHealing", "Any Type of Healing Potion", "Frame2"},
    {"optTome", "Tome of Town Portal", "Frame2"},
    {"opt1Gem", "1 Gem (Any Type)", "Frame3"},
};

// The eight buttons that a first ingredient enables or disables, in the window's order.
const QStringList kPartners = {"opt3Mana",  "opt1Sword",     "opt1Arrow", "opt2Daggers",
                               "opt1Magic", "optAnyHealing", "optTome",   "opt1Gem"};

// The routes by which a player can choose a button. Tests with a Way column repeat their rows for
// each route, since a handler may react to one and not to another.
enum class Way { Mouse, Keyboard, AssistiveTechnology };
// The names become part of the row titles, as in "mouse, opt3Rings", which keeps the rows of the
// three ways apart.
constexpr std::pair<const char*, Way> kWays[] = {
    {"mouse", Way::Mouse}, {"keyboard", Way::Keyboard}, {"assistive", Way::AssistiveTechnology}};

// Active, as a window opened on the desktop is, so that keys and focus behave as there.
QWidget* OpenCube() {
    QWidget* window = OpenWindow(kCube);
    // A window that does not become active brings a warning and no failure, so checks that do not
    // depend on focus still run, and the log explains any focus failure that follows.
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("the cube window did not become active");
    }
    return window;
}

// The temporary byte array lives until the call to Child has returned, so the pointer passed to it
// stays valid for the lookup.
QRadioButton* Option(QWidget* window, const QString& name) {
    return Child<QRadioButton>(window, name.toLatin1().constData());
}

// A screen reader's toggle selects as setChecked does: toggled fires, clicked does not.
void Choose(QWidget* window, const QString& name, Way way = Way::Mouse) {
    QRadioButton* button = Option(window, name);
    switch (way) {
    case Way::Mouse:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Way::Keyboard:
        // Space acts on the button that has the focus, so the focus goes there first, as it would
        // have for a player.
        button->setFocus();
        QTest::keyClick(button, Qt::Key_Space);
        break;
    case Way::AssistiveTechnology:
        Accessible(button)->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        break;
    }
}

// The order of the names counts. A disabled button takes no click, so a partner must be named
// while it is still enabled: before any first ingredient, or after one that admits it.
void ChooseAll(QWidget* window, const QStringList& names) {
    for (const QString& name : names) {
        Choose(window, name);
    }
}

// Gives the checked buttons in the order of kOptionButtons, not in the order of choosing. Choosing
// mana, gem and then health still yields health, mana, gem.
QStringList Selected(QWidget* window) {
    QStringList selected;
    for (const OptionButtonRow& row : kOptionButtons) {
        if (Option(window, row.name)->isChecked()) {
            selected << row.name;
        }
    }
    return selected;
}

// The names of the buttons chosen, as the cube's answer reads them.
class ChosenButtons final : public AnswerInputs {
public:
    // Keeps a reference and not a copy: the caller goes on changing the set between answers, and
    // the set must outlive this object.
    explicit ChosenButtons(const std::set<std::string, std::less<>>& chosen) : chosen_(chosen) {}
    std::string Text(std::string_view box) const override {
        // The cube has no boxes to read, so such a request ends the test program at once. qFatal
        // does not return, which is why no value follows it.
        qFatal("the cube read a box \"%.*s\"", static_cast<int>(box.size()), box.data());
    }
    // The set's std::less<> lets it be searched with a string_view directly, without building a
    // std::string for each question.
    bool IsChecked(std::string_view option) const override { return chosen_.contains(option); }

private:
    const std::set<std::string, std::less<>>& chosen_;
};

// Real answers are quoted, so an empty text can be told from no text in a failure message.
std::string Shown(const std::optional<std::string>& answer) {
    return answer ? "\"" + *answer + "\"" : std::string("no text");
}

// Presses the button and reads the result box. When no first ingredient is chosen the box is left
// as it was, so the text returned can be an earlier answer.
QString WhatWillIGet(QWidget* window) {
    QTest::mouseClick(Child<QPushButton>(window, "cmdCalculate"), Qt::LeftButton);
    return ResultText(window);
}

} // namespace

// Lets a Way travel through the test data table, which stores its values as QVariant. The macro
// specialises a template and so has to stand outside any namespace.
Q_DECLARE_METATYPE(Way)

class HoradricCubeWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all the tests. The shell's windows are registered along with the cube
    // because some tests start from the main menu.
    void initTestCase() {
        grimhollow::testing::SetUpWindowTests();
        RegisterShellWindows();
        RegisterCubeWindows();
    }

    // At fifteen twips to the pixel, 10395 / 15 = 693 and 6990 / 15 = 466 give the expected size.
    void isACentredToolWindow() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        QCOMPARE(window->windowTitle(), QStringLiteral("Horadric Cube Formulae"));
        // 10395 x 6990 twips.
        QCOMPARE(window->size(), QSize(693, 466));
        // Equal limits mean that the player cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(window->windowType(), Qt::Tool);
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(IsCentredOnScreen(window));
    }

    void opensWithNothingChosen() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        for (QRadioButton* button : window->findChildren<QRadioButton*>()) {
            QVERIFY2(button->isEnabled() && !button->isChecked(), qPrintable(button->objectName()));
        }
        // Until a first ingredient is chosen no partner is ruled out, so both partner frames start
        // enabled.
        QVERIFY(Child<QFrame>(window, "Frame2")->isEnabled());
        QVERIFY(Child<QFrame>(window, "Frame3")->isEnabled());
        QCOMPARE(ResultText(window), QString());
        // The first button has the focus and yet is not checked: opening the window must not
        // choose for the player.
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("opt3Rings"));
        QCOMPARE(WhatWillIGet(window), QString());
        // Partners alone make no formula: the result box stays as it was.
        ChooseAll(window, {"opt3Mana", "opt1Gem"});
        QCOMPARE(WhatWillIGet(window), QString());
    }

    void optionButtonsStandInTheirContainersWithTheirCaptions() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        // The loop below visits only the buttons in the table; this count catches a button on the
        // window that has no row.
        QCOMPARE(window->findChildren<QRadioButton*>().size(),
                 qsizetype(std::size(kOptionButtons)));
        for (const OptionButtonRow& row : kOptionButtons) {
            QRadioButton* button = Option(window, row.name);
            QCOMPARE(button->text(), QString::fromUtf8(row.caption));
            QCOMPARE(button->parentWidget()->objectName(), QString::fromLatin1(row.container));
            // Our faces are wider than the ones the layout was measured for: no caption is cut.
            QVERIFY2(button->sizeHint().width() <= button->width(), row.name);
        }
    }

    // The reference is written from the formulae's description by button name, not from the
    // table's rows; the window's answer reads the buttons through its own names. Gray-code
    // order changes one button per step, over all 2^20 selections.
    void everySelectionAnswersAsTheFormulaeDescriptionSays() {
        // The answer function is called directly, without a window. Clicking through about a
        // million selections would take far too long.
        const WindowEntry* cube = WindowRegistry::Instance().Entry(kCube);
        QVERIFY(cube && cube->answer);
        std::set<std::string, std::less<>> chosen;
        // Refers to the set above, so each change made in the loop is seen by the next call of
        // answer.
        const ChosenButtons inputs(chosen);
        constexpr std::uint32_t kSelections = std::uint32_t{1} << std::size(kOptionButtons);
        for (std::uint32_t step = 0; step < kSelections; ++step) {
            if (step > 0) {
                // The count of trailing zero bits names the button to change: steps 1, 2, 3 and 4
                // give positions 0, 1, 0 and 2. Step 0 changes nothing and tests the empty
                // selection; it has to be left out here, since countr_zero(0) is 32, beyond the
                // end of the table.
                const char* changed = kOptionButtons[std::countr_zero(step)].name;
                // erase returns how many names it removed. If the button was not in the set, it is
                // added, so the two calls together flip it.
                if (!chosen.erase(changed)) {
                    chosen.emplace(changed);
                }
            }
            const std::optional<std::string> expected = reference::CubeAnswer(chosen);
            const std::optional<std::string> answer = cube->answer(inputs);
            if (answer != expected) {
                QStringList names;
                for (const std::string& name : chosen) {
                    names << QString::fromStdString(name);
                }
                // QFAIL leaves the test function, so the first wrong selection is reported and the
                // rest are not tried.
                QFAIL(qPrintable(QStringLiteral("{%1} gives %2, expected %3")
                                     .arg(names.join(u' '), QString::fromStdString(Shown(answer)),
                                          QString::fromStdString(Shown(expected)))));
            }
        }
    }

    // Qt's own rule would make the window's buttons clear those in its frames, and let a lone
    // button be unselected; the groups are by container and a selection is never cleared.
    void exclusiveByContainerOnly_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QStringList>("selected");
        for (const auto& [wayName, way] : kWays) {
            auto row = [wayName, way](const char* name, const QStringList& choices,
                                      const QStringList& selected) {
                QTest::addRow("%s, %s", wayName, name) << way << choices << selected;
            };
            // The partners are chosen first, while nothing has disabled them yet. The expected
            // list has another order because Selected follows the window's order.
            row("first ingredient keeps the partners", {"opt3Mana", "opt1Gem", "opt3Health"},
                {"opt3Health", "opt3Mana", "opt1Gem"});
            row("partners keep the first ingredient", {"opt3Health", "opt3Mana", "opt1Gem"},
                {"opt3Health", "opt3Mana", "opt1Gem"});
            row("first ingredient replaces the first", {"opt3Health", "opt1Axe"}, {"opt1Axe"});
            row("partner replaces the partner", {"opt3Mana", "optTome"}, {"optTome"});
            // A second choice of the same button must not clear it, whichever way it arrives.
            row("first ingredient chosen again", {"opt3Rings", "opt3Rings"}, {"opt3Rings"});
            row("lone gem chosen again", {"opt1Gem", "opt1Gem"}, {"opt1Gem"});
        }
    }

    void exclusiveByContainerOnly() {
        QFETCH(Way, way);
        QFETCH(QStringList, choices);
        QFETCH(QStringList, selected);
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        for (const QString& choice : choices) {
            Choose(window, choice, way);
        }
        // Compares the whole selection, so a button that was checked or cleared by mistake in any
        // group shows up.
        QCOMPARE(Selected(window), selected);
    }

    void theGemCannotBeUnselected() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        QRadioButton* gem = Option(window, "opt1Gem");
        Choose(window, "opt1Gem");
        gem->setChecked(false);
        gem->toggle();
        QVERIFY(gem->isChecked());
    }

    // Step list A for every first ingredient, arriving from a choice that enabled other buttons.
    void aFirstIngredientEnablesExactlyItsPartners_data() {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("enabled");
        // The frames have columns of their own because a frame is enabled or disabled as well as
        // the buttons in it.
        QTest::addColumn<bool>("frame2");
        QTest::addColumn<bool>("frame3");
        for (const auto& [wayName, way] : kWays) {
            auto row = [wayName, way](const char* first, const QStringList& enabled, bool frame2,
                                      bool frame3) {
                QTest::addRow("%s, %s", wayName, first)
                    << way << QString::fromLatin1(first) << enabled << frame2 << frame3;
            };
            // A first ingredient without partners disables both frames. Only the health potions,
            // which admit the gem, leave Frame3 enabled.
            row("opt3Rings", {}, false, false);
            row("opt3Amulets", {}, false, false);
            row("opt3Health", {"opt3Mana", "opt1Gem"}, true, true);
            row("opt3Gems", {}, false, false);
            row("opt6Gems", {"opt1Sword"}, true, false);
            row("opt2Bolts", {}, false, false);
            row("opt2Arrows", {}, false, false);
            row("opt1Spear", {"opt1Arrow"}, true, false);
            row("opt1Axe", {"opt2Daggers"}, true, false);
            row("opt3Perfect", {"opt1Magic"}, true, false);
            row("optStaring", {"optAnyHealing"}, true, false);
            row("optWirt", {"optTome"}, true, false);
        }
    }

    void aFirstIngredientEnablesExactlyItsPartners() {
        QFETCH(Way, way);
        QFETCH(QString, first);
        QFETCH(QStringList, enabled);
        QFETCH(bool, frame2);
        QFETCH(bool, frame3);
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        // Leaves a checked partner and the text "Throwing Axe" in the window, so that the checks
        // below can show that neither is touched by later choices.
        ChooseAll(window, {"opt1Axe", "opt2Daggers"});
        const QString answer = WhatWillIGet(window);
        // Arrives from a first ingredient with different partners, so the buttons really have to
        // change state. The health potions serve for this, except in their own rows, where the
        // any-type gems take their place.
        Choose(window, first == "opt3Health" ? "opt6Gems" : "opt3Health");
        Choose(window, first, way);
        // The second pass follows another choice of the same button, which must leave everything
        // as it was.
        for (int again = 0; again < 2; ++again) {
            for (const QString& partner : kPartners) {
                QRadioButton* button = Option(window, partner);
                const bool expected = enabled.contains(partner);
                // The button's own state, and what the player meets through its frame.
                QCOMPARE(button->isEnabledTo(button->parentWidget()), expected);
                QCOMPARE(button->isEnabled(), expected);
            }
            // With the spear, for example, Frame2 is enabled while only opt1Arrow is enabled
            // inside it, and Frame3 is disabled.
            QCOMPARE(Child<QFrame>(window, "Frame2")->isEnabled(), frame2);
            QCOMPARE(Child<QFrame>(window, "Frame3")->isEnabled(), frame3);
            // Disabled or not, the partner keeps its selection, and the answer stays.
            QVERIFY(Option(window, "opt2Daggers")->isChecked());
            QCOMPARE(ResultText(window), answer);
            Choose(window, first, way);
        }
    }

    void disabledPartnersKeepTheirSelection() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        ChooseAll(window, {"opt1Axe", "opt2Daggers"});
        QCOMPARE(WhatWillIGet(window), QStringLiteral("Throwing Axe"));
        Choose(window, "opt1Spear");
        QRadioButton* daggers = Option(window, "opt2Daggers");
        QVERIFY(!daggers->isEnabled());
        QVERIFY(daggers->isChecked());
        // Choosing a button does not touch the result box; the old answer stays until cmdCalculate
        // is pressed.
        QCOMPARE(ResultText(window), QStringLiteral("Throwing Axe"));
        // The daggers are still checked, but the spear does not admit them and its own quiver is
        // not chosen, so the formula is incomplete.
        QCOMPARE(WhatWillIGet(window), QStringLiteral("Nothing"));
        // Going back to the axe enables the daggers again with their selection intact, so the
        // earlier answer returns without choosing them anew.
        Choose(window, "opt1Axe");
        QVERIFY(daggers->isEnabled());
        QVERIFY(daggers->isChecked());
        QCOMPARE(WhatWillIGet(window), QStringLiteral("Throwing Axe"));
    }

    void partnersChosenBeforeTheFirstIngredientStaySelected() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        // The rings come last because they disable both partners, which could then no longer be
        // clicked.
        ChooseAll(window, {"opt1Sword", "opt1Gem", "opt3Rings"});
        QCOMPARE(Selected(window), QStringList({"opt3Rings", "opt1Sword", "opt1Gem"}));
        QVERIFY(!Option(window, "opt1Sword")->isEnabled());
        QVERIFY(!Option(window, "opt1Gem")->isEnabled());
        // Rings need no partner, so the sword and the gem that are still selected do not alter the
        // answer.
        QCOMPARE(WhatWillIGet(window), QStringLiteral("One Random Amulet"));
    }

    // Every formula through the window's own buttons, so that each button reads as its ingredient.
    void whatWillIGet_data() {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QString>("shown");
        for (const CubeRow& row : kCubeRows) {
            QTest::newRow(row.what) << row.choices << row.shown;
        }
    }

    void whatWillIGet() {
        QFETCH(QStringList, choices);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        ChooseAll(window, choices);
        // Making the choices writes nothing; the text appears only when the question is asked.
        QCOMPARE(ResultText(window), QString());
        QCOMPARE(WhatWillIGet(window), shown);
    }

    void theGemKeepsTheRejuvenationFull() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        ChooseAll(window, {"opt3Health", "opt3Mana"});
        QCOMPARE(WhatWillIGet(window), QStringLiteral("One Rejuvenation Potion"));
        Choose(window, "opt1Gem");
        QCOMPARE(WhatWillIGet(window), QStringLiteral("One Full Rejuvenation Potion"));
        // Clicking the gem again does not take it out, so there is no way back to the plain
        // rejuvenation potion in this window.
        Choose(window, "opt1Gem");
        // The rings disable the mana potions and the gem, and the health potions enable them
        // again. Both have stayed selected in between, so the full potion is still the answer.
        ChooseAll(window, {"opt3Rings", "opt3Health"});
        QCOMPARE(WhatWillIGet(window), QStringLiteral("One Full Rejuvenation Potion"));
    }

    void arrowKeysMoveWithinTheirGroup() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        QRadioButton* rings = Option(window, "opt3Rings");
        QCOMPARE(window->focusWidget(), rings);
        // The focus alone has not selected anything, so Space makes the first choice before the
        // arrows move it.
        QTest::keyClick(rings, Qt::Key_Space);
        QTest::keyClick(rings, Qt::Key_Down);
        // The key goes to whichever button has the focus now, because the first press has already
        // moved it from the rings to the amulets.
        QTest::keyClick(window->focusWidget(), Qt::Key_Down);
        // The toolkit selects as it moves, and the choice enables its partners.
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("opt3Health"));
        QCOMPARE(Selected(window), QStringList({"opt3Health"}));
        QVERIFY(Option(window, "opt3Mana")->isEnabled());
        QTest::keyClick(window->focusWidget(), Qt::Key_Up);
        QCOMPARE(Selected(window), QStringList({"opt3Amulets"}));
        // The amulets have no partners, so moving up from the health potions disables the mana
        // potions again.
        QVERIFY(!Option(window, "opt3Mana")->isEnabled());
        // No arrow leads out of the group, not even towards the frames beside it.
        for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up}) {
            QTest::keyClick(window->focusWidget(), key);
            // The first ingredients are direct children of the window, while partners have a frame
            // as parent, so the parent tells whether the focus has left the group.
            QCOMPARE(Option(window, window->focusWidget()->objectName())->parentWidget(), window);
        }
        QCOMPARE(Selected(window).size(), 1);
    }

    // One tab sequence across the containers, each option group one stop.
    void tabWalksOneSequenceAcrossContainers() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        // The sixth entry shows that the sequence closes on itself. The gem is a stop of its own
        // because it is alone in its frame.
        QCOMPARE(TabWalk(window, 6), QStringList({"opt3Rings", "opt3Mana", "opt1Gem",
                                                  "cmdCalculate", "cmdClose", "opt3Rings"}));
        // TabWalk notes the focus before each press. Its sixth press moves on from opt3Rings, so
        // this backward walk starts at opt3Mana.
        QCOMPARE(TabWalk(window, 6, Qt::ShiftModifier),
                 QStringList(
                     {"opt3Mana", "opt3Rings", "cmdClose", "cmdCalculate", "opt1Gem", "opt3Mana"}));
    }

    void tabReachesANewlyEnabledPartner() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        // Leaves the daggers checked but disabled. Tab would normally stop at the checked button
        // of a group; here it has to stop at the arrows, the one partner that the spear enables.
        ChooseAll(window, {"opt1Axe", "opt2Daggers", "opt1Spear"});
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("opt1Spear"));
        // Frame3 is disabled with the spear, so the gem is skipped and cmdCalculate follows at
        // once.
        QCOMPARE(TabWalk(window, 3), QStringList({"opt1Spear", "opt1Arrow", "cmdCalculate"}));
    }

    void assistiveTechnologyReadsCaptionsAndTheResult() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        QAccessibleInterface* health = Accessible(Option(window, "opt3Health"));
        QCOMPARE(health->role(), QAccessible::RadioButton);
        QCOMPARE(health->text(QAccessible::Name), QStringLiteral("3 Health Potions"));
        QCOMPARE(Accessible(Option(window, "opt1Gem"))->text(QAccessible::Name),
                 QStringLiteral("1 Gem (Any Type)"));
        QAccessibleInterface* result = Accessible(Child<QLabel>(window, "lblResult"));
        // The label's accessible name is the answer itself, so what the label is for has to be
        // told by the description.
        QCOMPARE(result->text(QAccessible::Description), QStringLiteral("Result"));
        Choose(window, "opt3Gems", Way::AssistiveTechnology);
        Accessible(Child<QPushButton>(window, "cmdCalculate"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The press may take effect only once further events have been processed, so the
        // comparison is repeated until it holds or times out.
        QTRY_COMPARE(result->text(QAccessible::Name),
                     QStringLiteral("1 Higher Grade Gem of the Same Type"));
    }

    // A screen reader takes a frame for a window and, that window not being active, ignores the
    // focus inside it: the containers are panels, so the partners and Close are heard.
    void assistiveTechnologyMeetsPanelsNotFrames() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        for (const char* container :
             {"Frame1", "Frame2", "Frame3", "Frame4", "Frame5", "Picture1"}) {
            QCOMPARE(Accessible(Child<QFrame>(window, container))->role(), QAccessible::Pane);
        }
        QAccessibleInterface* top = Accessible(window);
        // Close is included because it too stands among the containers and would fall silent in
        // the same way.
        for (const QString& name : kPartners + QStringList{"cmdClose"}) {
            QAccessibleInterface* control = Accessible(Child<QWidget>(window, qPrintable(name)));
            // Climbs from the control to the window, so a container at any depth between them is
            // checked and not just the direct parent.
            for (QAccessibleInterface* up = control->parent(); up != top; up = up->parent()) {
                // Border is the role Qt gives a plain QFrame. If the chain ends before the window
                // is reached, the null test fails and leaves the function before up->parent() is
                // called.
                QVERIFY2(up && up->role() != QAccessible::Border, qPrintable(name));
            }
        }
    }

    // The three groups of ingredients are heard by name, each the panel its options stand in
    // (the first group's behind them); the other panels group no choice and stay unnamed.
    void assistiveTechnologyNamesTheIngredientGroups() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        const std::pair<const char*, const char*> named[] = {{"Frame1", "First ingredient"},
                                                             {"Frame2", "Second ingredient"},
                                                             {"Frame3", "Third ingredient"},
                                                             {"Frame4", ""},
                                                             {"Frame5", ""},
                                                             {"Picture1", ""}};
        for (const auto& [frame, name] : named) {
            QCOMPARE(Accessible(Child<QFrame>(window, frame))->text(QAccessible::Name),
                     QString::fromLatin1(name));
        }
        QCOMPARE(Accessible(Option(window, "opt3Mana"))->text(QAccessible::Name),
                 QStringLiteral("3 Mana Potions"));
        // The first group's options stand on their panel without being inside it: it labels them.
        QAccessibleInterface* first = Accessible(Child<QFrame>(window, "Frame1"));
        for (const OptionButtonRow& row : kOptionButtons) {
            bool labelled = false;
            for (const auto& [label, relation] :
                 Accessible(Option(window, row.name))->relations(QAccessible::Label)) {
                labelled = labelled || label == first;
            }
            QCOMPARE(labelled, row.container == std::string_view("HoradricCube"));
        }
    }

    void theAnswerCanBeCopied() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        ChooseAll(window, {"opt3Health", "opt3Mana"});
        QCOMPARE(WhatWillIGet(window), QStringLiteral("One Rejuvenation Potion"));
        auto* result = Child<ResultLabel>(window, "lblResult");
        // Emptied first, so that text left over from elsewhere cannot make the comparison pass.
        QGuiApplication::clipboard()->clear();
        // Selects the whole text, from position 0 over its full length, since copying takes the
        // selected part.
        result->Select(0, static_cast<int>(result->text().size()));
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("One Rejuvenation Potion"));
    }

    void looksAsLaidOut() {
        WindowRecordGuard record;
        QWidget* window = OpenCube();
        auto* result = Child<QLabel>(window, "lblResult");
        QCOMPARE(result->palette().color(QPalette::Window), QColor(128, 128, 128));
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(255, 255, 255));
        // The longer answers do not have to fit on one line, because the label wraps them.
        QVERIFY(result->wordWrap());
        QVERIFY(result->frameWidth() > 0);
        QCOMPARE(Child<QLabel>(window, "Label1")->palette().color(QPalette::WindowText),
                 QColor(0, 0, 255));
        QCOMPARE(Child<QLabel>(window, "Label4")->palette().color(QPalette::WindowText),
                 QColor(128, 0, 0));
        QVERIFY(Child<QLabel>(window, "Label1")->text().contains("Tarnwick"));
        QVERIFY(Child<QLabel>(window, "Label1")->text().contains("@example.org"));
        // The picture box's children stand inside its sunken border.
        auto* picture = Child<QFrame>(window, "Picture1");
        QVERIFY(picture->frameWidth() > 0);
        // A child's position counts from the outer corner of its parent, so the border width is
        // added to the 8 pixels: a border of 2 would put Frame5 at 10, 10.
        QCOMPARE(Child<QWidget>(window, "Frame5")->pos(),
                 QPoint(8 + picture->frameWidth(), 8 + picture->frameWidth()));

        auto topmostAt = [window](const char* name, QPoint offset) {
            // childAt returns the uppermost visible widget at a point, so its name shows the
            // stacking order where widgets overlap. The offset is relative to the named widget and
            // is first converted to window coordinates.
            QWidget* widget = Child<QWidget>(window, name);
            return window->childAt(widget->mapTo(window, offset))->objectName();
        };
        // Frame1 lies above Picture1 and below the buttons it outlines.
        QCOMPARE(topmostAt("Frame1", {3, 3}), QStringLiteral("Frame1"));
        QCOMPARE(topmostAt("opt3Rings", {5, 5}), QStringLiteral("opt3Rings"));
        // Frame2 hides the left end of the right "+"; the "+" itself shows clear of it.
        auto* plus = Child<QLabel>(window, "Label3");
        QCOMPARE(topmostAt("Label3", {0, 5}), QStringLiteral("Frame2"));
        // The last pixel column of the label is tested, as width() - 1 is the largest x inside it.
        QCOMPARE(topmostAt("Label3", {plus->width() - 1, 5}), QStringLiteral("Label3"));
        // Right alignment puts the sign at the end of the label that Frame2 does not cover.
        QVERIFY(plus->alignment() & Qt::AlignRight);
        // The subtitle lies over the title's rectangle, under its text.
        QCOMPARE(topmostAt("Label5", {5, 5}), QStringLiteral("Label5"));
        QVERIFY(Child<QWidget>(window, "Label4")
                    ->geometry()
                    .contains(Child<QWidget>(window, "Label5")->geometry()));
    }

    void goBringsTheOpenWindowForward() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QTest::mouseClick(Child<QPushButton>(menu, "Command6"), Qt::LeftButton);
        QWidget* window = FindOpenWindow(kCube);
        QVERIFY(window && window->isVisible());
        // Gives the window a state to lose: two selections, disabled partners and, after the next
        // line, an answer.
        ChooseAll(window, {"optWirt", "optTome"});
        WhatWillIGet(window);
        QTest::mouseClick(Child<QPushButton>(menu, "Command6"), Qt::LeftButton);
        // The same pointer means that the second click found the open window and did not build a
        // new one.
        QCOMPARE(FindOpenWindow(kCube), window);
        QCOMPARE(Selected(window), QStringList({"optWirt", "optTome"}));
        QCOMPARE(ResultText(window), QStringLiteral("Secret Cow Level"));
        // The enabled states survive as well: the leg admits the tome alone, so the mana potions
        // stay disabled.
        QVERIFY(!Option(window, "opt3Mana")->isEnabled());
    }

    void closingForgetsEverything_data() {
        QTest::addColumn<bool>("closeButton");
        // Two routes to the same end: the window's own button, and the close event that the title
        // bar's box sends.
        QTest::newRow("Close") << true;
        QTest::newRow("close box") << false;
    }

    void closingForgetsEverything() {
        QFETCH(bool, closeButton);
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCube();
        ChooseAll(window, {"opt3Health", "opt3Mana"});
        WhatWillIGet(window);
        if (closeButton) {
            QTest::mouseClick(Child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        } else {
            window->close();
        }
        // The search for the window and the count of program ends are read only after Settle, not
        // straight after the click.
        WindowRecordGuard::Settle();
        QVERIFY(!FindOpenWindow(kCube));
        QVERIFY(menu->isVisible());
        // The main menu is still open, so closing the cube must not end the program.
        QCOMPARE(record.programEnds, 0);
        window = OpenCube();
        QCOMPARE(Selected(window), QStringList());
        // The health potions had disabled the sword. Finding it enabled shows that the new window
        // starts from its initial state and takes over nothing from the closed one.
        QVERIFY(Option(window, "opt1Sword")->isEnabled());
        QCOMPARE(ResultText(window), QString());
        QCOMPARE(record.beeps, 0);
    }

    void closingTheLastWindowEndsTheProgram() {
        WindowRecordGuard record;
        QWidget* menu = OpenWindow(windows::kMainMenu);
        QWidget* window = OpenCube();
        // The menu goes first, to show that it has no special standing: the program runs on while
        // the cube is open, and ends once when that closes too.
        menu->close();
        WindowRecordGuard::Settle();
        QCOMPARE(record.programEnds, 0);
        QTest::mouseClick(Child<QPushButton>(window, "cmdClose"), Qt::LeftButton);
        WindowRecordGuard::Settle();
        QCOMPARE(record.programEnds, 1);
    }
};

QTEST_MAIN(HoradricCubeWindowTest)
#include "HoradricCubeWindowTest.moc"
