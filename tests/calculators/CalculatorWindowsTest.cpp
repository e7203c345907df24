// What every calculator window does alike: typed boxes and a click against the shown sentence,
// the opening state and tab walk, the keyboard, Close, and what assistive technology reads.
// Each test row is a calculator of kCalculators, with what that test asks of it beside it.

#include "shell/ResultLabel.h"
#include "tests/support/CalculatorTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>

using namespace grimhollow;
using namespace grimhollow::testing;

namespace {

void AddCalculatorColumn() {
    QTest::addColumn<const CalculatorCase*>("calculator");
}

QTestData& AddRow(const CalculatorCase& calculator, const char* tag = nullptr) {
    QTestData& row =
        tag ? QTest::addRow("%s: %s", calculator.tag, tag) : QTest::newRow(calculator.tag);
    return row << &calculator;
}

// For a test that asks nothing of a calculator beyond its row.
void AddEveryCalculator() {
    AddCalculatorColumn();
    for (const CalculatorCase* calculator : kCalculators) {
        AddRow(*calculator);
    }
}

const CalculatorCase& FetchCalculator() {
    QFETCH(const CalculatorCase*, calculator);
    return *calculator;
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
        if (Child<QRadioButton>(window, option)->isChecked()) {
            chosen << option;
        }
    }
    return chosen;
}

// A drag from the label's first character to past its last.
void SelectWithTheMouse(QLabel* label) {
    Drag(label, label->contentsRect().topLeft(), label->contentsRect().bottomRight());
}

// The action of that caption, its "&" left out, in the menu a right-click on the label opens;
// the menu closes again, and goes with its actions on the next turn of the event loop.
QAction* ContextMenuAction(QLabel* label, const char* caption) {
    const QPoint centre = label->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, centre, label->mapToGlobal(centre));
    QApplication::sendEvent(label, &click);
    const QList<QMenu*> menus = label->findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
    QMenu* menu = menus.isEmpty() ? nullptr : menus.last();
    if (!menu || !menu->isVisible()) {
        qFatal("%s: a right-click opens no menu", QTest::currentDataTag());
    }
    menu->close();
    for (QAction* action : menu->actions()) {
        if (action->text().remove(u'&') == QLatin1String(caption)) {
            return action;
        }
    }
    qFatal("the menu has no \"%s\"", caption);
}

void PressEnterAndEscapeInEveryBox(QWidget* window, const QStringList& boxes) {
    for (const QString& box : boxes) {
        QTest::keyClick(Child<QLineEdit>(window, box), Qt::Key_Return);
        QTest::keyClick(Child<QLineEdit>(window, box), Qt::Key_Escape);
    }
}

} // namespace

class CalculatorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpCalculatorWindowTests(); }

    // A calculator the program registers but no test row names would go untested.
    void everyRegisteredCalculatorHasATestRow() {
        QStringList registered;
        for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
            if (entry->kind == WindowKind::Calculator) {
                registered << ToQString(entry->Name());
            }
        }
        QStringList tested;
        for (const CalculatorCase* calculator : kCalculators) {
            tested << ToQString(calculator->window);
        }
        registered.sort();
        tested.sort();
        QCOMPARE(tested, registered);
    }

    // Each row: the boxes' texts and the option chosen (empty: none), and the shown text.
    void calculate_data() {
        AddCalculatorColumn();
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("choose");
        QTest::addColumn<QString>("shown");
        for (const CalculatorCase* calculator : kCalculators) {
            for (const auto& [tag, example] :
                 {std::pair{"example", &calculator->example},
                  std::pair{"another example", &calculator->another}}) {
                AddRow(*calculator, tag) << example->typed << example->choose << example->shown;
            }
            for (const AnswerRow& row : calculator->rows) {
                AddRow(*calculator, row.what)
                    << row.example.typed << row.example.choose << row.example.shown;
            }
        }
    }

    void calculate() {
        const CalculatorCase& calculator = FetchCalculator();
        QFETCH(QStringList, typed);
        QFETCH(QString, choose);
        QFETCH(QString, shown);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        Enter(window, calculator, {typed, choose, shown});
        QCOMPARE(Calculate(window, calculator), shown);
        QCOMPARE(Calculate(window, calculator), shown);
        // The handler writes neither the boxes nor the options.
        QCOMPARE(BoxTexts(window, Boxes(calculator)), typed);
        QCOMPARE(Chosen(window, Options(calculator)),
                 choose.isEmpty() ? QStringList() : QStringList{choose});
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the boxes' final texts, and the box that is empty at the first click. A box is
    // typed only where its text differs from the one it opens with, so an untouched opening text
    // is read too.
    void aCorrectedBoxReplacesTheErrorText_data() {
        AddCalculatorColumn();
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("emptyBox");
        QTest::addColumn<QString>("answer");
        AddRow(kMonsterBaseExperience) << QStringList{"100", "4"} << "txtN"
                                       << "Monster's Base Experience is: 300";
        AddRow(kExperienceAdded) << QStringList{"3"} << "lblX" << kThreePlayers;
        AddRow(kExperienceLoss) << QStringList{"17,270,791", "19,235,252"} << "lblX"
                                << kAskForDifficulty;
        // The bonus box keeps the 0 it opens with.
        AddRow(kAttackRating) << QStringList{"20", "0"} << "txtX"
                              << "Attack rating is: 52";
        AddRow(kManaRegeneration) << QStringList{"186", "0"} << "lblX"
                                  << "Mana Regeneration/second is: 1.5";
        AddRow(kMeleeDamage) << QStringList{"100", "2", "10"} << "txtZ"
                             << kMeleePrefix + "100 with this weapon will deal is  4 - 20";
        AddRow(kThrowingDamage) << QStringList{"100", "2", "10"} << "txtX"
                                << kThrowingPrefix + "4 - 20";
    }

    void aCorrectedBoxReplacesTheErrorText() {
        const CalculatorCase& calculator = FetchCalculator();
        QFETCH(QStringList, texts);
        QFETCH(QString, emptyBox);
        QFETCH(QString, answer);
        WindowRecordGuard record;
        RequireOneTextPerBox(Boxes(calculator), texts);
        RequireOneTextPerBox(Boxes(calculator), calculator.initialTexts);
        QWidget* window = Open(calculator);
        const qsizetype empty = Boxes(calculator).indexOf(emptyBox);
        QVERIFY(empty >= 0);
        for (qsizetype i = 0; i < Boxes(calculator).size(); ++i) {
            const QString text = i == empty ? QString() : texts[i];
            if (text != calculator.initialTexts[i]) {
                Type(window, Boxes(calculator)[i], text);
            }
        }
        QCOMPARE(Calculate(window, calculator), kError);
        Type(window, emptyBox, texts[empty]);
        QCOMPARE(Calculate(window, calculator), answer);
        QCOMPARE(BoxTexts(window, Boxes(calculator)), texts);
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the focused control at opening, then where Tab moves, back to the first.
    void opensWithItsInitialTextsAndTheFocusOnTheFirstTabStop_data() {
        AddCalculatorColumn();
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
        const CalculatorCase& calculator = FetchCalculator();
        QFETCH(QStringList, walk);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        QCOMPARE(BoxTexts(window, Boxes(calculator)), calculator.initialTexts);
        QCOMPARE(ResultText(window), QString());
        QCOMPARE(Chosen(window, Options(calculator)), QStringList());
        QCOMPARE(TabWalk(window, static_cast<int>(walk.size())), walk);
        // Walking through the options by Tab chooses none.
        QCOMPARE(Chosen(window, Options(calculator)), QStringList());
    }

    void enterOrEscapeInABoxPressesNothing_data() { AddEveryCalculator(); }

    // No button is the window's default or cancel button; the focused Calculate button takes
    // Enter. The opening texts, typed again, would answer otherwise than the example.
    void enterOrEscapeInABoxPressesNothing() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        Enter(window, calculator, calculator.example);
        PressEnterAndEscapeInEveryBox(window, Boxes(calculator));
        QCOMPARE(ResultText(window), QString());
        QCOMPARE(FindOpenWindow(calculator.window), window);

        QTest::keyClick(Child<QPushButton>(window, CalculateButton(calculator)), Qt::Key_Return);
        QCOMPARE(ResultText(window), calculator.example.shown);
        TypeAll(window, Boxes(calculator), calculator.initialTexts);
        PressEnterAndEscapeInEveryBox(window, Boxes(calculator));
        QCOMPARE(ResultText(window), calculator.example.shown);
        QVERIFY(Calculate(window, calculator) != calculator.example.shown);
    }

    void closeClosesThisWindowAlone_data() { AddEveryCalculator(); }

    // The window holds its example when Close is clicked. The other window is the main menu, or
    // the window that opened this one.
    void closeClosesThisWindowAlone() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        const WindowEntry* opener = Opener(calculator);
        const std::string_view other = opener ? opener->Name() : windows::kMainMenu;
        QWidget* otherWindow = OpenWindow(other);
        QWidget* window = Open(calculator);
        Enter(window, calculator, calculator.example);
        Calculate(window, calculator);
        Click(window, CloseButton(calculator));
        WindowRecordGuard::Settle();
        QVERIFY(!FindOpenWindow(calculator.window));
        QCOMPARE(FindOpenWindow(other), otherWindow);
        QVERIFY(otherWindow->isVisible());
        QCOMPARE(WindowRegistry::Instance().OpenCount(), std::size_t{1});
        // Opened again, it starts from its initial texts.
        QWidget* again = Open(calculator);
        QCOMPARE(BoxTexts(again, Boxes(calculator)), calculator.initialTexts);
        QCOMPARE(ResultText(again), QString());
        QCOMPARE(Chosen(again, Options(calculator)), QStringList());
        QCOMPARE(record.beeps, 0);
    }

    // Each row: the prompt of each box, and the captions that name Calculate, Close and the
    // button that opens another window, if any. The example's sentence becomes the result
    // label's name.
    void assistiveTechnologyNamesTheBoxesByTheirPrompts_data() {
        AddCalculatorColumn();
        QTest::addColumn<QStringList>("prompts");
        QTest::addColumn<QStringList>("captions");
        const QStringList calculateAndClose{"Calculate", "Close"};
        AddRow(kMonsterBaseExperience)
            << QStringList{"Please Enter Monster's Base Experience",
                           "Please Enter The Number of Players in Your Game"}
            << calculateAndClose;
        AddRow(kExperienceAdded) << QStringList{"Please Enter The Number of Players in The Game"}
                                 << calculateAndClose;
        AddRow(kExperienceLoss)
            << QStringList{"Please Enter Your Character Level's Starting Experience. (Ex: Level "
                           "40 character start at 17,270,791",
                           "Please Enter The Experience For The Next Level. (Ex: Level 41 is "
                           "19,235,252)"}
            << QStringList{"Calculate My Loss", "Close"};
        AddRow(kAttackRating) << QStringList{"Please Enter The Dexterity of Your Character",
                                             "Please Enter any Item You Have Equipped that adds "
                                             "to Attack Rating. (Leave as 0 if no items are "
                                             "equipped"}
                              << calculateAndClose;
        AddRow(kManaRegeneration) << QStringList{"Please Enter Your Maximum Amount of Mana",
                                                 "If you have items equipped that adds to Mana, "
                                                 "enter it here. Otherwise, leave as 0"}
                                  << calculateAndClose;
        AddRow(kMeleeDamage) << QStringList{"Please Enter Your Strength",
                                            "Please Enter Weapon Minimum Damage",
                                            "Please Enter Weapon Maximum Damage"}
                             << QStringList{"Calculate", "Close", "Throwing Weapons"};
        AddRow(kThrowingDamage) << QStringList{"Please Enter Your Dexterity",
                                               "Please Enter Weapon Minimum Damage",
                                               "Please Enter Weapon Maximum Damage"}
                                << calculateAndClose;
    }

    void assistiveTechnologyNamesTheBoxesByTheirPrompts() {
        const CalculatorCase& calculator = FetchCalculator();
        QFETCH(QStringList, prompts);
        QFETCH(QStringList, captions);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        QStringList names;
        for (const QString& box : Boxes(calculator)) {
            QWidget* edit = Child<QLineEdit>(window, box);
            names << AccessibleName(edit);
            QCOMPARE(Accessible(edit)->role(), QAccessible::EditableText);
        }
        QCOMPARE(names, prompts);
        names.clear();
        QStringList buttons{CalculateButton(calculator), CloseButton(calculator)};
        for (const OpenedFromHere& opened : OpeningButtons(calculator)) {
            buttons << opened.button;
        }
        for (const QString& button : buttons) {
            names << AccessibleName(Child<QPushButton>(window, button));
        }
        QCOMPARE(names, captions);

        QLabel* result = Child<QLabel>(window, QStringLiteral("lblResult"));
        QCOMPARE(AccessibleDescription(result), QStringLiteral("Result"));
        Enter(window, calculator, calculator.example);
        Calculate(window, calculator);
        QCOMPARE(AccessibleName(result), calculator.example.shown);
    }

    void textSetByAssistiveTechnologyIsRead_data() { AddEveryCalculator(); }

    // A screen reader sets the text as setText does, selects an option as setChecked does, and
    // presses through the accessibility layer; the calculation reads the boxes all the same. Each
    // example differs from the opening texts in a way its sentence reveals.
    void textSetByAssistiveTechnologyIsRead() {
        const CalculatorCase& calculator = FetchCalculator();
        const Example& example = calculator.example;
        WindowRecordGuard record;
        RequireOneTextPerBox(Boxes(calculator), example.typed);
        QWidget* window = Open(calculator);
        QVERIFY(example.typed != calculator.initialTexts);
        for (qsizetype i = 0; i < Boxes(calculator).size(); ++i) {
            Child<QLineEdit>(window, Boxes(calculator)[i])->setText(example.typed[i]);
        }
        if (!example.choose.isEmpty()) {
            Child<QRadioButton>(window, example.choose)->setChecked(true);
        }
        QAccessibleInterface* calculate =
            Accessible(Child<QPushButton>(window, CalculateButton(calculator)));
        // The press animates the click, so the answer comes later.
        calculate->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(ResultText(window), example.shown);
    }

    void textReplacedThroughTheTextInterfaceIsRead_data() { AddEveryCalculator(); }

    // A screen reader may also replace a box's text through the box's text interface, and read
    // the text back run by run: one run over the whole text, or it drops the last character.
    void textReplacedThroughTheTextInterfaceIsRead() {
        const CalculatorCase& calculator = FetchCalculator();
        const Example& example = calculator.example;
        WindowRecordGuard record;
        RequireOneTextPerBox(Boxes(calculator), example.typed);
        QWidget* window = Open(calculator);
        for (qsizetype i = 0; i < Boxes(calculator).size(); ++i) {
            QAccessibleInterface* box = Accessible(Child<QLineEdit>(window, Boxes(calculator)[i]));
            QAccessibleTextInterface* text = box->textInterface();
            box->editableTextInterface()->replaceText(0, text->characterCount(), example.typed[i]);
            QCOMPARE(text->text(0, text->characterCount()), example.typed[i]);
            QCOMPARE(box->text(QAccessible::Value), example.typed[i]);
            int start = -1;
            int end = -1;
            text->attributes(text->characterCount() - 1, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, text->characterCount()));
        }
        if (!example.choose.isEmpty()) {
            Accessible(Child<QRadioButton>(window, example.choose))
                ->actionInterface()
                ->doAction(QAccessibleActionInterface::toggleAction());
        }
        QCOMPARE(Calculate(window, calculator), example.shown);
    }

    void assistiveTechnologyTellsTheWindowsApartBySubtitle_data() { AddEveryCalculator(); }

    // Seven windows share one caption; by ear the subtitle tells them apart, while the title bar
    // keeps the caption.
    void assistiveTechnologyTellsTheWindowsApartBySubtitle() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        QCOMPARE(window->windowTitle(), QStringLiteral("Grimhollow Data Base"));
        QCOMPARE(AccessibleName(window),
                 QStringLiteral("Grimhollow Data Base - ") + calculator.subtitle);
    }

    void theAnswerIsCopiedWithTheMouseAndCtrlC_data() { AddEveryCalculator(); }

    // The mouse selects the whole answer, which also gives the label the focus, and Ctrl+C
    // copies it, as a player pastes it into a forum post.
    void theAnswerIsCopiedWithTheMouseAndCtrlC() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        QWidget* window = ShowAnswer(calculator);
        auto* result = Child<ResultLabel>(window, "lblResult");
        SelectWithTheMouse(result);
        QCOMPARE(result->SelectedText(), calculator.example.shown);
        QCOMPARE(window->focusWidget(), result);
        QTest::keyClick(window->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), calculator.example.shown);
        // Copying leaves the answer as it was.
        QCOMPARE(ResultText(window), calculator.example.shown);
    }

    // Right-click, Select All; right-click, Copy. Copy waits for a selection.
    void aRangeIsNeverSplitAcrossLines_data() {
        AddCalculatorColumn();
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("range");
        AddRow(kMeleeDamage, "4 - 20") << QStringList{"0", "4", "20"} << QStringLiteral("4 - 20");
        AddRow(kThrowingDamage, "4 - 20")
            << QStringList{"0", "4", "20"} << QStringLiteral("4 - 20");
        AddRow(kMeleeDamage, "negative")
            << QStringList{"-200", "4", "20"} << QStringLiteral("-4 - -20");
    }

    // At the label's own width and at every narrower one, a range's dash keeps to the numbers
    // around it, so that no line starts with a dash read as a minus; the text stays as it was.
    void aRangeIsNeverSplitAcrossLines() {
        const CalculatorCase& calculator = FetchCalculator();
        QFETCH(QStringList, typed);
        QFETCH(QString, range);
        WindowRecordGuard record;
        QWidget* window = Open(calculator);
        TypeAll(window, Boxes(calculator), typed);
        const QString shown = Calculate(window, calculator);
        QVERIFY2(shown.endsWith(QStringLiteral("  ") + range), qPrintable(shown));
        auto* result = Child<ResultLabel>(window, "lblResult");
        const QSize own = result->size();
        for (int width = own.width(); width >= own.width() / 3; --width) {
            result->resize(width, 10 * own.height()); // every line in view
            const QStringList lines = result->ShownLines();
            QVERIFY2(lines.last().endsWith(range) && lines.join(QString()) == shown,
                     qPrintable(QStringLiteral("at %1 px: ").arg(width) + lines.join(u'|')));
        }
        QCOMPARE(result->text(), shown);
        // Dragged along its last line, the label selects and copies that line as the text has it.
        result->resize(own);
        Drag(result, result->contentsRect().bottomLeft(), result->contentsRect().bottomRight());
        QCOMPARE(result->SelectedText(), result->ShownLines().last());
        QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), result->ShownLines().last());
    }

    void theAnswersContextMenuSelectsAndCopiesIt() {
        WindowRecordGuard record;
        QWidget* window = ShowAnswer(kMeleeDamage);
        auto* result = Child<ResultLabel>(window, "lblResult");
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        QAction* copy = ContextMenuAction(result, "Copy");
        QVERIFY(!copy->isEnabled());
        ContextMenuAction(result, "Select All")->trigger();
        QCOMPARE(result->SelectedText(), kMeleeDamage.example.shown);
        copy = ContextMenuAction(result, "Copy");
        QVERIFY(copy->isEnabled());
        copy->trigger();
        QCOMPARE(clipboard->text(), kMeleeDamage.example.shown);
    }

    void theAnswerLooksAsAPlainLabelUntilSelected_data() { AddEveryCalculator(); }

    // The label lays out its text itself; it draws its lines as Qt's plain label of the same
    // settings draws them.
    void theAnswerLooksAsAPlainLabelUntilSelected() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        auto* result = Child<ResultLabel>(ShowAnswer(calculator), "lblResult");
        QLabel plain(result->ShownLines().join(u'\n'), result->parentWidget());
        plain.setGeometry(result->geometry());
        plain.setFont(result->font());
        plain.setPalette(result->palette());
        plain.setAlignment(result->alignment());
        plain.setWordWrap(result->wordWrap());
        plain.setFrameStyle(result->frameStyle());
        plain.setMargin(result->margin());
        plain.setAutoFillBackground(result->autoFillBackground());
        const QImage shown = result->grab().toImage();
        QCOMPARE(shown, plain.grab().toImage());
        result->Select(0, static_cast<int>(result->text().size()));
        QVERIFY(result->grab().toImage() != shown);
        result->Select(0, 0);
        QCOMPARE(result->grab().toImage(), shown);
    }

    void tabGoesOnFromAClickedAnswerAsFromItsPlace_data() { AddEveryCalculator(); }

    // A click gives the label the focus, for Ctrl+C; Tab passes the label by as before.
    void tabGoesOnFromAClickedAnswerAsFromItsPlace() {
        const CalculatorCase& calculator = FetchCalculator();
        WindowRecordGuard record;
        QWidget* window = ShowAnswer(calculator);
        QTest::mouseClick(Child<QLabel>(window, "lblResult"), Qt::LeftButton);
        QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("lblResult"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window->focusWidget()->objectName(), calculator.afterResult);
    }
};

QTEST_MAIN(CalculatorWindowsTest)
#include "CalculatorWindowsTest.moc"
