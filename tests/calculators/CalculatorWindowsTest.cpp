// What every calculator window does alike: typed boxes and a click against the shown sentence,
// the opening state and tab walk, the keyboard, Close, and what assistive technology reads.
// Each row names its window by its buttons and boxes, so a swapped box or button shows.

#include "shell/WindowNames.h"
#include "support/CalculatorTesting.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

QString Name(std::string_view window) {
    return QString::fromLatin1(window.data(), static_cast<qsizetype>(window.size()));
}

struct Calculator {
    const char* tag{}; // the window's part of a row's name
    QString window;
    QString opener{}; // the window whose button opens this one; empty when it opens by itself
    QString openButton{};
    QString calculate;
    QString close;
    QStringList boxes; // in reading order
    QStringList initialTexts;
    QStringList options{};
};

const Calculator kMonsterBaseExperience{.tag = "monster base experience",
                                        .window = Name(windows::kMonsterBaseExperience),
                                        .calculate = "cmdCalculate",
                                        .close = "cmdClose",
                                        .boxes = {"txtX", "txtN"},
                                        .initialTexts = {"", ""}};
const Calculator kExperienceAdded{.tag = "experience added",
                                  .window = Name(windows::kExperienceAdded),
                                  .calculate = "cmdGo",
                                  .close = "cmdStop",
                                  .boxes = {"lblX"},
                                  .initialTexts = {""}};
const Calculator kExperienceLoss{.tag = "experience loss",
                                 .window = Name(windows::kExperienceLoss),
                                 .calculate = "cmdCalculate",
                                 .close = "cmdExit",
                                 .boxes = {"lblX", "lblY"},
                                 .initialTexts = {"17,270,791", "19,235,252"},
                                 .options = {"optNightmare", "optHell"}};
const Calculator kAttackRating{.tag = "attack rating",
                               .window = Name(windows::kAttackRating),
                               .calculate = "cmdCalculate",
                               .close = "cmdClose",
                               .boxes = {"txtX", "txtN"},
                               .initialTexts = {"", "0"}};
const Calculator kManaRegeneration{.tag = "mana regeneration",
                                   .window = Name(windows::kManaRegeneration),
                                   .calculate = "cmdCalculate",
                                   .close = "cmdClose",
                                   .boxes = {"lblX", "lblZ"},
                                   .initialTexts = {"", "0"}};
const Calculator kMeleeDamage{.tag = "melee damage",
                              .window = Name(windows::kMeleeDamage),
                              .calculate = "cmdCalculate",
                              .close = "cmdClose",
                              .boxes = {"txtX", "txtY", "txtZ"},
                              .initialTexts = {"", "", ""}};
// Opened as the program opens it: from the melee damage window.
const Calculator kThrowingDamage{.tag = "throwing damage",
                                 .window = Name(windows::kThrowingDamage),
                                 .opener = Name(windows::kMeleeDamage),
                                 .openButton = "Command1",
                                 .calculate = "cmdCalculate",
                                 .close = "cmdClose",
                                 .boxes = {"txtX", "txtY", "txtZ"},
                                 .initialTexts = {"", "", ""}};

const QString kMeleePrefix = QStringLiteral("The final damage that a character with strength of ");
const QString kThrowingPrefix =
    QStringLiteral("The final damage that your character with this weapon will deal is  ");

void AddCalculatorColumns() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("openButton");
    QTest::addColumn<QString>("calculate");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("initialTexts");
    QTest::addColumn<QStringList>("options");
}

QTestData& AddRow(const Calculator& calculator, const char* tag = nullptr) {
    QTestData& row =
        tag ? QTest::addRow("%s: %s", calculator.tag, tag) : QTest::newRow(calculator.tag);
    return row << calculator.window << calculator.opener << calculator.openButton
               << calculator.calculate << calculator.close << calculator.boxes
               << calculator.initialTexts << calculator.options;
}

Calculator FetchCalculator() {
    QFETCH(QString, window);
    QFETCH(QString, opener);
    QFETCH(QString, openButton);
    QFETCH(QString, calculate);
    QFETCH(QString, close);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, initialTexts);
    QFETCH(QStringList, options);
    return {.window = window,
            .opener = opener,
            .openButton = openButton,
            .calculate = calculate,
            .close = close,
            .boxes = boxes,
            .initialTexts = initialTexts,
            .options = options};
}

QWidget* Open(const Calculator& calculator) {
    if (calculator.opener.isEmpty()) {
        return OpenWindow(calculator.window.toStdString());
    }
    return OpenFrom(OpenWindow(calculator.opener.toStdString()), calculator.openButton,
                    calculator.window.toStdString());
}

// A row with a text too many or too few is a mistake in the row, not in the window.
void RequireOneTextPerBox(const QStringList& boxes, const QStringList& texts) {
    if (texts.size() != boxes.size()) {
        qFatal("%s: %lld texts for %lld boxes", QTest::currentDataTag(),
               static_cast<long long>(texts.size()), static_cast<long long>(boxes.size()));
    }
}

void TypeAll(QWidget* window, const QStringList& boxes, const QStringList& texts) {
    RequireOneTextPerBox(boxes, texts);
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        Type(window, boxes[i], texts[i]);
    }
}

QStringList BoxTexts(QWidget* window, const QStringList& boxes) {
    QStringList texts;
    for (const QString& box : boxes) {
        texts << BoxText(window, box);
    }
    return texts;
}

QStringList Chosen(QWidget* window, const QStringList& options) {
    QStringList chosen;
    for (const QString& option : options) {
        if (Control<QRadioButton>(window, option)->isChecked()) {
            chosen << option;
        }
    }
    return chosen;
}

void PressEnterAndEscapeInEveryBox(QWidget* window, const QStringList& boxes) {
    for (const QString& box : boxes) {
        QTest::keyClick(Control<QLineEdit>(window, box), Qt::Key_Return);
        QTest::keyClick(Control<QLineEdit>(window, box), Qt::Key_Escape);
    }
}

} // namespace

class CalculatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    // Each row: the boxes' texts and the option chosen (empty: none), and the shown text.
    void calculate_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("shown");
        const QString none;

        const Calculator& monster = kMonsterBaseExperience;
        AddRow(monster, "two players")
            << QStringList{"100", "2"} << none << "Monster's Base Experience is: 166";
        AddRow(monster, "seven players")
            << QStringList{"100", "7"} << none << "Monster's Base Experience is: 500";
        AddRow(monster, "grouped digits") << QStringList{"17,270,791", "1"} << none
                                          << "Monster's Base Experience is: 1.727079E+07";
        AddRow(monster, "empty count") << QStringList{"100", ""} << none << kError;
        AddRow(monster, "letters") << QStringList{"abc", "2"} << none << kError;
        AddRow(monster, "overflow") << QStringList{"1E+38", "8"} << none << kError;

        const Calculator& added = kExperienceAdded;
        AddRow(added, "one player")
            << QStringList{"1"} << none
            << "Monsters will have 1 times their hits and you will get 1 times more experience.";
        AddRow(added, "three players") << QStringList{"3"} << none << kThreePlayers;
        AddRow(added, "letters") << QStringList{"abc"} << none << kError;
        AddRow(added, "empty") << QStringList{""} << none << kError;
        AddRow(added, "past 16 bits") << QStringList{"40000"} << none << kError;

        const Calculator& loss = kExperienceLoss;
        AddRow(loss, "examples, Nightmare")
            << QStringList{"17,270,791", "19,235,252"} << "optNightmare"
            << "Your Loss is Equal to: 98223";
        AddRow(loss, "examples, Hell") << QStringList{"17,270,791", "19,235,252"} << "optHell"
                                       << "Your Loss is Equal to: 196446";
        // lblX is the start and lblY the next level: swapped boxes would change the sign.
        AddRow(loss, "next level below the start") << QStringList{"200", "100"} << "optHell"
                                                   << "Your Loss is Equal to: -10";
        AddRow(loss, "no difficulty")
            << QStringList{"17,270,791", "19,235,252"} << none << kAskForDifficulty;
        AddRow(loss, "letters, no difficulty")
            << QStringList{"17,270,791", "abc"} << none << kError;
        AddRow(loss, "empty start") << QStringList{"", "100"} << "optNightmare" << kError;

        const Calculator& attack = kAttackRating;
        // Swapped boxes would give 272.
        AddRow(attack, "dexterity and bonus")
            << QStringList{"100", "50"} << none << "Attack rating is: 422";
        AddRow(attack, "negative") << QStringList{"0", "0"} << none << "Attack rating is: -28";
        AddRow(attack, "empty dexterity") << QStringList{"", "0"} << none << kError;
        AddRow(attack, "empty bonus") << QStringList{"20", ""} << none << kError;
        AddRow(attack, "overflow") << QStringList{"8192", "0"} << none << kError;

        const Calculator& mana = kManaRegeneration;
        AddRow(mana, "no bonus") << QStringList{"200", "0"} << none
                                 << "Mana Regeneration/second is: 1.612903";
        // Swapped boxes would give 2.41935...
        AddRow(mana, "bonus") << QStringList{"200", "100"} << none
                              << "Mana Regeneration/second is: 3.22580647468567";
        AddRow(mana, "empty mana") << QStringList{"", "0"} << none << kError;
        AddRow(mana, "empty bonus") << QStringList{"200", ""} << none << kError;
        AddRow(mana, "out of range") << QStringList{"40000", "0"} << none << kError;

        // Strength or dexterity in the top box, minimum in the middle, maximum at the bottom:
        // swapped boxes would show other numbers. The middle box is read as an Integer, the
        // bottom one as a Single.
        const Calculator& melee = kMeleeDamage;
        AddRow(melee, "three boxes") << QStringList{"50", "3", "5"} << none
                                     << kMeleePrefix + "50 with this weapon will deal is  4 - 8";
        AddRow(melee, "fractions") << QStringList{"100", "2.5", "2.5"} << none
                                   << kMeleePrefix + "100 with this weapon will deal is  4 - 5";
        AddRow(melee, "strength empty") << QStringList{"", "2", "10"} << none << kError;
        AddRow(melee, "minimum empty") << QStringList{"100", "", "10"} << none << kError;
        AddRow(melee, "maximum empty") << QStringList{"100", "2", ""} << none << kError;
        AddRow(melee, "past 16 bits") << QStringList{"1000", "3", "2979"} << none << kError;

        const Calculator& throwing = kThrowingDamage;
        AddRow(throwing, "three boxes")
            << QStringList{"50", "3", "5"} << none << kThrowingPrefix + "4 - 8";
        AddRow(throwing, "fractions")
            << QStringList{"100", "2.5", "2.5"} << none << kThrowingPrefix + "4 - 5";
        AddRow(throwing, "dexterity empty") << QStringList{"", "2", "10"} << none << kError;
        AddRow(throwing, "minimum empty") << QStringList{"100", "", "10"} << none << kError;
        AddRow(throwing, "maximum empty") << QStringList{"100", "2", ""} << none << kError;
    }

    void calculate() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, typed);
        QFETCH(QString, choose);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        TypeAll(window, calculator.boxes, typed);
        if (!choose.isEmpty()) {
            Click(window, choose);
        }
        QCOMPARE(Calculate(window, calculator.calculate), shown);
        QCOMPARE(Calculate(window, calculator.calculate), shown);
        // The handler writes neither the boxes nor the options.
        QCOMPARE(BoxTexts(window, calculator.boxes), typed);
        QCOMPARE(Chosen(window, calculator.options),
                 choose.isEmpty() ? QStringList() : QStringList{choose});
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the boxes' final texts, and the box that first holds a wrong text. A box is
    // typed only where its text differs from the one it opens with, so an untouched opening
    // text is read too.
    void aCorrectedBoxReplacesTheErrorText_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("wrongBox");
        QTest::addColumn<QString>("wrongText");
        QTest::addColumn<QString>("answer");
        const QString empty;
        AddRow(kMonsterBaseExperience)
            << QStringList{"100", "4"} << "txtN" << empty << "Monster's Base Experience is: 300";
        AddRow(kExperienceAdded) << QStringList{"3"} << "lblX" << empty << kThreePlayers;
        AddRow(kExperienceLoss) << QStringList{"17,270,791", "19,235,252"} << "lblX" << empty
                                << kAskForDifficulty;
        // The bonus box keeps the 0 it opens with.
        AddRow(kAttackRating) << QStringList{"20", "0"} << "txtX" << empty
                              << "Attack rating is: 52";
        AddRow(kManaRegeneration) << QStringList{"186", "0"} << "lblX" << empty
                                  << "Mana Regeneration/second is: 1.5";
        AddRow(kMeleeDamage) << QStringList{"100", "2", "10"} << "txtZ" << empty
                             << kMeleePrefix + "100 with this weapon will deal is  4 - 20";
        AddRow(kThrowingDamage) << QStringList{"100", "2", "10"} << "txtX" << empty
                                << kThrowingPrefix + "4 - 20";
    }

    void aCorrectedBoxReplacesTheErrorText() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, texts);
        QFETCH(QString, wrongBox);
        QFETCH(QString, wrongText);
        QFETCH(QString, answer);
        WindowRecordGuard record;
        RequireOneTextPerBox(calculator.boxes, texts);
        RequireOneTextPerBox(calculator.boxes, calculator.initialTexts);
        QWidget* window = Open(calculator);
        const qsizetype wrong = calculator.boxes.indexOf(wrongBox);
        QVERIFY(wrong >= 0);
        for (qsizetype i = 0; i < calculator.boxes.size(); ++i) {
            const QString& text = i == wrong ? wrongText : texts[i];
            if (text != calculator.initialTexts[i]) {
                Type(window, calculator.boxes[i], text);
            }
        }
        QCOMPARE(Calculate(window, calculator.calculate), kError);
        Type(window, wrongBox, texts[wrong]);
        QCOMPARE(Calculate(window, calculator.calculate), answer);
        QCOMPARE(BoxTexts(window, calculator.boxes), texts);
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the focused control at opening, then where Tab moves, back to the first.
    void opensWithItsInitialTextsAndTheFocusOnTheFirstTabStop_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("walk");
        AddRow(kMonsterBaseExperience)
            << QStringList{"txtX", "txtN", "cmdCalculate", "cmdClose", "txtX"};
        AddRow(kExperienceAdded) << QStringList{"lblX", "cmdStop", "cmdGo", "lblX"};
        AddRow(kExperienceLoss) << QStringList{"optHell", "optNightmare", "lblY",   "lblX",
                                               "cmdExit", "cmdCalculate", "optHell"};
        AddRow(kAttackRating) << QStringList{"txtN", "txtX", "cmdClose", "cmdCalculate", "txtN"};
        AddRow(kManaRegeneration) << QStringList{"lblX", "cmdClose", "cmdCalculate", "lblZ",
                                                 "lblX"};
        AddRow(kMeleeDamage) << QStringList{"txtY",         "txtX",     "txtZ", "cmdClose",
                                            "cmdCalculate", "Command1", "txtY"};
        AddRow(kThrowingDamage) << QStringList{"cmdCalculate", "cmdClose", "txtZ",
                                               "txtX",         "txtY",     "cmdCalculate"};
    }

    void opensWithItsInitialTextsAndTheFocusOnTheFirstTabStop() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, walk);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        QCOMPARE(BoxTexts(window, calculator.boxes), calculator.initialTexts);
        QCOMPARE(Result(window), QString());
        QCOMPARE(Chosen(window, calculator.options), QStringList());
        QCOMPARE(TabWalk(window, static_cast<int>(walk.size())), walk);
        // Walking through the options by Tab chooses none.
        QCOMPARE(Chosen(window, calculator.options), QStringList());
    }

    // Each row: texts whose answer is shown, then texts whose answer would differ from it.
    void enterOrEscapeInABoxPressesNothing_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("retyped");
        AddRow(kMonsterBaseExperience)
            << QStringList{"600", "3"} << "Monster's Base Experience is: 1400"
            << QStringList{"600", "1"};
        AddRow(kExperienceAdded) << QStringList{"3"} << kThreePlayers << QStringList{"1"};
        AddRow(kExperienceLoss) << QStringList{"17,270,791", "19,235,252"} << kAskForDifficulty
                                << QStringList{"", "19,235,252"};
        AddRow(kAttackRating) << QStringList{"20", "0"} << "Attack rating is: 52"
                              << QStringList{"25", "-3"};
        AddRow(kManaRegeneration) << QStringList{"200", "0"}
                                  << "Mana Regeneration/second is: 1.612903"
                                  << QStringList{"186", "0"};
        AddRow(kMeleeDamage) << QStringList{"50", "3", "5"}
                             << kMeleePrefix + "50 with this weapon will deal is  4 - 8"
                             << QStringList{"100", "2", "10"};
        AddRow(kThrowingDamage) << QStringList{"50", "3", "5"} << kThrowingPrefix + "4 - 8"
                                << QStringList{"100", "2", "10"};
    }

    // No button is the window's default or cancel button; the focused Calculate button takes
    // Enter.
    void enterOrEscapeInABoxPressesNothing() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, typed);
        QFETCH(QString, shown);
        QFETCH(QStringList, retyped);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        TypeAll(window, calculator.boxes, typed);
        PressEnterAndEscapeInEveryBox(window, calculator.boxes);
        QCOMPARE(Result(window), QString());
        QCOMPARE(WindowRegistry::Instance().Find(calculator.window.toStdString()), window);

        QTest::keyClick(Control<QPushButton>(window, calculator.calculate), Qt::Key_Return);
        QCOMPARE(Result(window), shown);
        TypeAll(window, calculator.boxes, retyped);
        PressEnterAndEscapeInEveryBox(window, calculator.boxes);
        QCOMPARE(Result(window), shown);
    }

    // Each row: what the window holds when Close is clicked.
    void closeClosesThisWindowAlone_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choose");
        AddRow(kMonsterBaseExperience) << QStringList{"100", "2"} << QString();
        AddRow(kExperienceAdded) << QStringList{"3"} << QString();
        AddRow(kExperienceLoss) << QStringList{"100", "19,235,252"} << "optHell";
        AddRow(kAttackRating) << QStringList{"20", "0"} << QString();
        AddRow(kManaRegeneration) << QStringList{"200", "0"} << QString();
        AddRow(kMeleeDamage) << QStringList{"100", "2", "10"} << QString();
        AddRow(kThrowingDamage) << QStringList{"7", "2", "10"} << QString();
    }

    // The other window is the main menu, or the window that opened this one.
    void closeClosesThisWindowAlone() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, typed);
        QFETCH(QString, choose);
        WindowRecordGuard record;
        const std::string other = calculator.opener.isEmpty() ? std::string(windows::kMainMenu)
                                                              : calculator.opener.toStdString();
        QWidget* otherWindow = OpenWindow(other);
        QWidget* window = Open(calculator);
        TypeAll(window, calculator.boxes, typed);
        if (!choose.isEmpty()) {
            Click(window, choose);
        }
        Calculate(window, calculator.calculate);
        Click(window, calculator.close);
        WindowRecordGuard::Settle();
        QVERIFY(!WindowRegistry::Instance().Find(calculator.window.toStdString()));
        QCOMPARE(WindowRegistry::Instance().Find(other), otherWindow);
        QVERIFY(otherWindow->isVisible());
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{1});
        // Opened again, it starts from its initial texts.
        QWidget* again = Open(calculator);
        QCOMPARE(BoxTexts(again, calculator.boxes), calculator.initialTexts);
        QCOMPARE(Result(again), QString());
        QCOMPARE(Chosen(again, calculator.options), QStringList());
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the prompt of each box, the buttons named by their captions, and texts whose
    // sentence becomes the result label's name.
    void assistiveTechnologyNamesTheBoxesByTheirPrompts_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("shown");
        AddRow(kMonsterBaseExperience)
            << QStringList{"Please Enter Monster's Base Experience",
                           "Please Enter The Number of Players in Your Game"}
            << QStringList{"cmdCalculate", "cmdClose"} << QStringList{"Calculate", "Close"}
            << QStringList{"100", "1"} << "Monster's Base Experience is: 100";
        AddRow(kExperienceAdded) << QStringList{"Please Enter The Number of Players in The Game"}
                                 << QStringList{"cmdGo", "cmdStop"}
                                 << QStringList{"Calculate", "Close"} << QStringList{"3"}
                                 << kThreePlayers;
        AddRow(kExperienceLoss)
            << QStringList{"Please Enter Your Character Level's Starting Experience. (Ex: Level "
                           "40 character start at 17,270,791",
                           "Please Enter The Experience For The Next Level. (Ex: Level 41 is "
                           "19,235,252)"}
            << QStringList{"cmdCalculate", "cmdExit"} << QStringList{"Calculate My Loss", "Close"}
            << QStringList{"17,270,791", "19,235,252"} << kAskForDifficulty;
        AddRow(kAttackRating) << QStringList{"Please Enter The Dexterity of Your Character",
                                             "Please Enter any Item You Have Equipped that adds "
                                             "to Attack Rating. (Leave as 0 if no items are "
                                             "equipped"}
                              << QStringList() << QStringList() << QStringList{"25", "-3"}
                              << "Attack rating is: 69";
        AddRow(kManaRegeneration) << QStringList{"Please Enter Your Maximum Amount of Mana",
                                                 "If you have items equipped that adds to Mana, "
                                                 "enter it here. Otherwise, leave as 0"}
                                  << QStringList() << QStringList() << QStringList{"124", "50"}
                                  << "Mana Regeneration/second is: 1.5";
        AddRow(kMeleeDamage) << QStringList{"Please Enter Your Strength",
                                            "Please Enter Weapon Minimum Damage",
                                            "Please Enter Weapon Maximum Damage"}
                             << QStringList{"Command1"} << QStringList{"Throwing Weapons"}
                             << QStringList{"50", "3", "5"}
                             << kMeleePrefix + "50 with this weapon will deal is  4 - 8";
        AddRow(kThrowingDamage) << QStringList{"Please Enter Your Dexterity",
                                               "Please Enter Weapon Minimum Damage",
                                               "Please Enter Weapon Maximum Damage"}
                                << QStringList() << QStringList() << QStringList{"50", "3", "5"}
                                << kThrowingPrefix + "4 - 8";
    }

    void assistiveTechnologyNamesTheBoxesByTheirPrompts() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, typed);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        QStringList names;
        for (const QString& box : calculator.boxes) {
            QWidget* edit = Control<QLineEdit>(window, box);
            names << AccessibleName(edit);
            QCOMPARE(Accessible(edit)->role(), QAccessible::EditableText);
        }
        QCOMPARE(names, prompts);
        names.clear();
        for (const QString& button : buttons) {
            names << AccessibleName(Control<QPushButton>(window, button));
        }
        QCOMPARE(names, captions);

        QLabel* result = Control<QLabel>(window, QStringLiteral("lblResult"));
        QCOMPARE(AccessibleDescription(result), QStringLiteral("Result"));
        TypeAll(window, calculator.boxes, typed);
        Calculate(window, calculator.calculate);
        QCOMPARE(AccessibleName(result), shown);
    }

    // Each row: texts that differ from the opening ones in a way the shown text reveals.
    void textSetByAssistiveTechnologyIsRead_data() {
        AddCalculatorColumns();
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("shown");
        AddRow(kMonsterBaseExperience)
            << QStringList{"1000", "8"} << "Monster's Base Experience is: 5666";
        AddRow(kExperienceAdded) << QStringList{"3"} << kThreePlayers;
        AddRow(kExperienceLoss) << QStringList{"17,270,791", "abc"} << kError;
        AddRow(kAttackRating) << QStringList{"100", "50"} << "Attack rating is: 422";
        AddRow(kManaRegeneration) << QStringList{"200", "100"}
                                  << "Mana Regeneration/second is: 3.22580647468567";
        AddRow(kMeleeDamage) << QStringList{"50", "3", "5"}
                             << kMeleePrefix + "50 with this weapon will deal is  4 - 8";
        AddRow(kThrowingDamage) << QStringList{"50", "3", "5"} << kThrowingPrefix + "4 - 8";
    }

    // A screen reader sets the text as setText does, and presses through the accessibility
    // layer; the calculation reads the boxes all the same.
    void textSetByAssistiveTechnologyIsRead() {
        const Calculator calculator = FetchCalculator();
        QFETCH(QStringList, texts);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        RequireOneTextPerBox(calculator.boxes, texts);
        QWidget* window = Open(calculator);
        for (qsizetype i = 0; i < calculator.boxes.size(); ++i) {
            Control<QLineEdit>(window, calculator.boxes[i])->setText(texts[i]);
        }
        QAccessibleInterface* calculate =
            Accessible(Control<QPushButton>(window, calculator.calculate));
        // The press animates the click, so the answer comes later.
        calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(Result(window), shown);
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "CalculatorWindowsTest.moc"
