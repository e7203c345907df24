#pragma once

// Helpers for the calculator window tests: one row per calculator window, their set-up, and
// typing and clicking as a person does.

#include "calculators/CalculatorWindows.h"
#include "shell/ShellWindows.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"
#include "tests/support/WindowInspection.h"
#include "tests/support/WindowTesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <array>
#include <string_view>

namespace grimhollow::testing {

// Sentences that tests in more than one file compare.
inline const QString kError = QStringLiteral("Please enter a valid number.");
inline const QString kAskForDifficulty = QStringLiteral("Please Select a Diffeculty Level");
inline const QString kThreePlayers = QStringLiteral(
    "Monsters will have 3 times their hits and you will get 2.334 times more experience.");
inline const QString kMeleePrefix =
    QStringLiteral("The final damage that a character with strength of ");
inline const QString kThrowingPrefix =
    QStringLiteral("The final damage that your character with this weapon will deal is  ");

// What a player enters, and the sentence the window shows for it.
struct Example {
    QStringList typed; // one text per box
    QString choose;    // the option button clicked first; empty: none
    QString shown;
};

struct OpeningButton {
    QString button;
    std::string_view window;
};

// A calculator window as the tests meet it. Each row names its window by its buttons and boxes,
// so a swapped box or button shows.
struct CalculatorCase {
    const char* tag; // the window's part of a test row's name
    std::string_view window;
    QString subtitle;
    QString calculate;
    QString close;
    QStringList boxes; // in reading order
    QStringList initialTexts;
    QStringList options{};
    Example example;
    OpeningButton opens{}; // another window's button; none where it is empty
    QString afterResult{}; // the Tab stop that follows the result label's tab index
};

inline const CalculatorCase kMonsterBaseExperience{
    .tag = "monster base experience",
    .window = windows::kMonsterBaseExperience,
    .subtitle = "Monster's Base Experience",
    .calculate = "cmdCalculate",
    .close = "cmdClose",
    .boxes = {"txtX", "txtN"},
    .initialTexts = {"", ""},
    .example = {{"100", "2"}, {}, "Monster's Base Experience is: 166"},
    .afterResult = "cmdCalculate"};
inline const CalculatorCase kExperienceAdded{.tag = "experience added",
                                             .window = windows::kExperienceAdded,
                                             .subtitle = "Experience Added",
                                             .calculate = "cmdGo",
                                             .close = "cmdStop",
                                             .boxes = {"lblX"},
                                             .initialTexts = {""},
                                             .example = {{"3"}, {}, kThreePlayers},
                                             .afterResult = "cmdStop"};
// lblX is the start and lblY the next level: swapped boxes would change the sign.
inline const CalculatorCase kExperienceLoss{
    .tag = "experience loss",
    .window = windows::kExperienceLoss,
    .subtitle = "Experience Loss",
    .calculate = "cmdCalculate",
    .close = "cmdExit",
    .boxes = {"lblX", "lblY"},
    .initialTexts = {"17,270,791", "19,235,252"},
    .options = {"optNightmare", "optHell"},
    .example = {{"200", "100"}, "optHell", "Your Loss is Equal to: -10"},
    .afterResult = "cmdExit"};
// Swapped boxes would give 272.
inline const CalculatorCase kAttackRating{.tag = "attack rating",
                                          .window = windows::kAttackRating,
                                          .subtitle = "Attack Rating",
                                          .calculate = "cmdCalculate",
                                          .close = "cmdClose",
                                          .boxes = {"txtX", "txtN"},
                                          .initialTexts = {"", "0"},
                                          .example = {{"100", "50"}, {}, "Attack rating is: 422"},
                                          .afterResult = "cmdClose"};
// Swapped boxes would give 2.41935...
inline const CalculatorCase kManaRegeneration{
    .tag = "mana regeneration",
    .window = windows::kManaRegeneration,
    .subtitle = "Mana Regeneration",
    .calculate = "cmdCalculate",
    .close = "cmdClose",
    .boxes = {"lblX", "lblZ"},
    .initialTexts = {"", "0"},
    .example = {{"200", "100"}, {}, "Mana Regeneration/second is: 3.22580647468567"},
    .afterResult = "cmdClose"};
// Strength or dexterity in the top box, minimum in the middle, maximum at the bottom: swapped
// boxes would show other numbers.
inline const CalculatorCase kMeleeDamage{
    .tag = "melee damage",
    .window = windows::kMeleeDamage,
    .subtitle = "Total Damage Done-Melee",
    .calculate = "cmdCalculate",
    .close = "cmdClose",
    .boxes = {"txtX", "txtY", "txtZ"},
    .initialTexts = {"", "", ""},
    .example = {{"50", "3", "5"}, {}, kMeleePrefix + "50 with this weapon will deal is  4 - 8"},
    .opens = {"Command1", windows::kThrowingDamage},
    .afterResult = "cmdClose"};
inline const CalculatorCase kThrowingDamage{
    .tag = "throwing damage",
    .window = windows::kThrowingDamage,
    .subtitle = "Total Damage Done-Throwing",
    .calculate = "cmdCalculate",
    .close = "cmdClose",
    .boxes = {"txtX", "txtY", "txtZ"},
    .initialTexts = {"", "", ""},
    .example = {{"50", "3", "5"}, {}, kThrowingPrefix + "4 - 8"},
    .afterResult = "cmdCalculate"};

inline const std::array<const CalculatorCase*, 7> kCalculators{
    &kMonsterBaseExperience, &kExperienceAdded, &kExperienceLoss, &kAttackRating,
    &kManaRegeneration,      &kMeleeDamage,     &kThrowingDamage,
};

// The program's look and every window a calculator test may open, the menu among them.
inline void SetUpCalculatorWindowTests() {
    SetUpWindowTests();
    RegisterShellWindows();
    RegisterCalculatorWindows();
}

template <typename Widget> Widget* Child(QWidget* window, const QString& name) {
    return Child<Widget>(window, name.toLatin1().constData());
}

// Replaces the text of a box with real key clicks, so the box sees what a person types.
inline void Type(QWidget* window, const QString& box, const QString& text) {
    QLineEdit* edit = Child<QLineEdit>(window, box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline QString BoxText(QWidget* window, const QString& box) {
    return Child<QLineEdit>(window, box)->text();
}

// A push button or an option button, clicked with the mouse.
inline void Click(QWidget* window, const QString& button) {
    QTest::mouseClick(Child<QAbstractButton>(window, button), Qt::LeftButton);
}

inline QString Calculate(QWidget* window, const CalculatorCase& calculator) {
    Click(window, calculator.calculate);
    return ResultText(window);
}

// The window that a button of another window opens.
inline QWidget* OpenFrom(QWidget* opener, const QString& button, std::string_view window) {
    Click(opener, button);
    return FindOpenWindow(window);
}

// The calculator whose button opens this one; none where the menu opens it.
inline const CalculatorCase* Opener(const CalculatorCase& calculator) {
    for (const CalculatorCase* each : kCalculators) {
        if (!each->opens.button.isEmpty() && each->opens.window == calculator.window) {
            return each;
        }
    }
    return nullptr;
}

// Opens the window as the program does: from its opener where it has one.
inline QWidget* Open(const CalculatorCase& calculator) {
    const CalculatorCase* opener = Opener(calculator);
    if (!opener) {
        return OpenWindow(calculator.window);
    }
    return OpenFrom(OpenWindow(opener->window), opener->opens.button, calculator.window);
}

} // namespace grimhollow::testing
