// A soak of the whole program on Qt's offscreen platform: random clicks, typing, pastes, Tab and
// Space, closes and splash timer ticks, from a fixed seed. After every event it checks what the
// player can see against a model of the lifecycle rules, and every answer shown against the
// independent reference in tests/reference/; it prints its figures, and the answers by window.
//
// Usage: program_soak_test [events, default 10000] [seed, default 1] [--long-input]
// Exits 1 at the first broken rule, naming the event, the rule and the last text typed, and
// when a window that answers showed no answer in the whole run.

#include "app/StartUp.h"
#include "shell/SplashWindow.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"
#include "tests/reference/ReferenceAnswers.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

using namespace grimhollow;
namespace names = grimhollow::windows;

namespace {

// The window record's entries, which the program's own start-up filled.
std::span<const WindowEntry* const> AllWindows() {
    return WindowRegistry::Instance().Windows();
}

const WindowEntry& EntryOf(std::string_view name) {
    const WindowEntry* entry = WindowRegistry::Instance().Entry(name);
    if (!entry) {
        std::printf("FAILED: %.*s is not in the window record\n", static_cast<int>(name.size()),
                    name.data());
        std::exit(1);
    }
    return *entry;
}

// The windows that answer: the calculators, then the cube.
std::vector<const WindowEntry*> AnsweringWindows() {
    std::vector<const WindowEntry*> answering;
    for (const WindowEntry* entry : AllWindows()) {
        if (entry->answer) {
            answering.push_back(entry);
        }
    }
    return answering;
}

// What a push button or a timer does, as the window record states it.
struct ButtonEffect {
    std::optional<std::string_view> opens;
    bool closesOwnWindow = false;
    bool beeps = false;
    bool calculates = false;
    bool endsProgram = false;
};

ButtonEffect EffectOf(const WindowEntry& window, std::string_view control) {
    ButtonEffect effect;
    for (const Deed& deed : DeedsOf(window, control, AllWindows())) {
        switch (deed.step) {
        case Step::Open:
            effect.opens = deed.window;
            break;
        case Step::Beep:
            effect.beeps = true;
            break;
        case Step::Close:
            effect.closesOwnWindow = true;
            break;
        case Step::Calculate:
            effect.calculates = true;
            break;
        case Step::EndProgram:
            effect.endsProgram = true;
            break;
        }
    }
    return effect;
}

// Everything of a window that only the player, or its own Calculate, may change.
struct WindowState {
    std::map<QString, QString> boxes;
    std::map<QString, bool> options;
    QString result;
    bool operator==(const WindowState&) const = default;
};

WindowState StateOf(const WindowEntry& entry, QWidget* window) {
    WindowState state;
    for (auto* box : window->findChildren<QLineEdit*>()) {
        state.boxes[box->objectName()] = box->text();
    }
    for (auto* option : window->findChildren<QRadioButton*>()) {
        state.options[option->objectName()] = option->isChecked();
    }
    if (!entry.result.empty()) {
        state.result = testing::Child<QLabel>(window, entry.result)->text();
    }
    return state;
}

// The boxes and the selected options, for a failure message. Appended piece by piece: GCC 12
// misreads a literal prepended to a string (-Wrestrict).
std::string InputsOf(const WindowState& state) {
    std::string inputs;
    for (const auto& [name, text] : state.boxes) {
        inputs.append(" ").append(name.toStdString()).append("=\"").append(text.toStdString());
        inputs.append("\"");
    }
    for (const auto& [name, checked] : state.options) {
        if (checked) {
            inputs.append(" ").append(name.toStdString());
        }
    }
    return inputs;
}

// The reference's answer for the boxes and options at the click; none means the label keeps
// its text.
std::optional<std::string> ExpectedAnswer(std::string_view window, const WindowState& state) {
    reference::Entered entered;
    for (const auto& [name, text] : state.boxes) {
        entered.boxes.emplace(name.toStdString(), text.toStdString());
    }
    for (const auto& [name, checked] : state.options) {
        if (checked) {
            entered.chosen.insert(name.toStdString());
        }
    }
    return reference::WindowAnswer(window, entered);
}

std::string ResultKind(const std::optional<std::string>& answer) {
    if (!answer) {
        return "kept";
    }
    return *answer == reference::kErrorText           ? "error"
           : *answer == reference::kDifficultyRequest ? "request"
                                                      : "answer";
}

// Each character as the keyboard sends it: a key press carrying its text. QTest's own typing
// knows only ASCII keys.
void TypeText(QWidget* box, const QString& text) {
    for (const QChar c : text) {
        const bool ascii = c.unicode() > 0x20 && c.unicode() < 0x7f;
        const auto key = ascii ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, box, key, QString(c), Qt::NoModifier);
    }
}

// Texts that sit at the edges of what the readers accept, and past them.
const std::vector<QString> kAdversarialTexts{"17,270,791",
                                             "19,235,252",
                                             "32767",
                                             "32767.5",
                                             "-32768",
                                             "-32768.5",
                                             "-32769",
                                             "2.5",
                                             "3.5",
                                             "-2.5",
                                             "1E309",
                                             "1.7976931348623157E+308",
                                             "3.4028235E+38",
                                             "3.5E38",
                                             "1e-400",
                                             "4.9E-324",
                                             "8192",
                                             "8199",
                                             "0",
                                             "-0",
                                             "+5",
                                             ".5",
                                             "5.",
                                             "1.5E3",
                                             "1e-2",
                                             "1,,2",
                                             ",5",
                                             "1.2.3",
                                             "-",
                                             "e5",
                                             "   ",
                                             "12abc",
                                             "\u00e9",
                                             "\u20ac5",
                                             "\U0001D7D8",
                                             "\u0661\u0662",
                                             "\uff15",
                                             "\u00a05",
                                             QString(QChar(0)) + "5",
                                             "1e99999999999999999999",
                                             QString(900, '9'),
                                             "Nothing",
                                             "NaN",
                                             "inf",
                                             "0x10"};

// The limits of the number types, and a few texts players type around them.
const std::vector<QString> kLimitTexts{"32767",
                                       "-32768",
                                       "32767.4",
                                       "-32768.5",
                                       "8191",
                                       "8192",
                                       "0",
                                       "-0",
                                       "1",
                                       "8",
                                       "9",
                                       "0.5",
                                       "2.5",
                                       "17,270,791",
                                       "3.4028235E+38",
                                       "1.7976931348623157E+308",
                                       "1e-400",
                                       "4.9E-324",
                                       " 7 ",
                                       "+12"};

class Soak {
public:
    Soak(std::uint64_t seed) : random_(seed) {
        SetBeepSound([this] { ++beeps_; });
        WindowRegistry::Instance().SetProgramEndHandler([this] { ++programEnds_; });
    }

    void Start(QApplication& application) {
        StartProgram(application);
        AfterOpening(names::kOpeningSplash);
        static_cast<SplashWindow*>(Find(names::kOpeningSplash))->Timer()->stop();
        Settle();
    }

    // Runs the events; false and a message on the first broken rule.
    bool Run(long events) {
        for (event_ = 0; event_ < events; ++event_) {
            if (!Step()) {
                return false;
            }
        }
        return true;
    }

    void PrintFigures(std::uint64_t seed) const {
        std::printf("soak: %ld events from seed %llu, %ld program sessions, %ld ends, %ld beeps\n",
                    event_, static_cast<unsigned long long>(seed), sessions_, programEnds_, beeps_);
        for (const auto& [kind, count] : kindCounts_) {
            std::printf("  %-16s %ld\n", kind.c_str(), count);
        }
        std::printf("  windows opened %ld, typing events that changed a box %ld\n", windowsOpened_,
                    boxesChanged_);
        std::printf("  answers checked against the reference:\n");
        for (const WindowEntry* window : AnsweringWindows()) {
            const auto counts = answers_.find(window->Name());
            const auto count = [&counts, this](const char* kind) {
                if (counts == answers_.end()) {
                    return 0L;
                }
                const auto found = counts->second.find(kind);
                return found == counts->second.end() ? 0L : found->second;
            };
            std::printf("    %-22s answer %6ld  error %6ld  request %6ld  kept %6ld\n",
                        std::string(window->Name()).c_str(), count("answer"), count("error"),
                        count("request"), count("kept"));
        }
    }

    // The windows that answer but showed no answer, not counting the error text.
    std::vector<std::string_view> SilentWindows() const {
        std::vector<std::string_view> silent;
        for (const WindowEntry* window : AnsweringWindows()) {
            const auto counts = answers_.find(window->Name());
            if (counts == answers_.end() || !counts->second.contains("answer")) {
                silent.push_back(window->Name());
            }
        }
        return silent;
    }

    const std::string& Failure() const { return failure_; }

private:
    using Random = std::mt19937_64;

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

    static void Settle() { testing::WindowRecordGuard::Settle(); }

    QWidget* Find(std::string_view name) const { return WindowRegistry::Instance().Find(name); }

    // A new window: its splash timer waits for the soak's ticks, and its state must be the one
    // every fresh copy of it shows.
    void AfterOpening(std::string_view name) {
        model_.insert(std::string(name));
        ++windowsOpened_;
    }

    void Open(std::string_view name) {
        if (!model_.contains(name)) {
            AfterOpening(name);
        }
    }

    void Close(std::string_view name) {
        model_.erase(std::string(name));
        if (model_.empty()) {
            ++expectedEnds_;
        }
    }

    void EndAll() {
        model_.clear();
        ++expectedEnds_;
    }

    // Kind 9, the empty text, clears a selected box.
    QString RandomText() {
        const int kind = Pick(10);
        QString text;
        if (kind <= 1) {
            text = kAdversarialTexts[static_cast<std::size_t>(Pick(int(kAdversarialTexts.size())))];
        } else if (kind <= 6) {
            // A number form with random parts.
            if (Chance(0.3)) {
                text += Chance(0.5) ? '-' : '+';
            }
            const int digits = Pick(8);
            for (int i = 0; i < digits; ++i) {
                text += QChar('0' + Pick(10));
                if (i + 1 < digits && Chance(0.15)) {
                    text += ',';
                }
            }
            if (Chance(0.3)) {
                text += '.';
                for (int i = Pick(6); i > 0; --i) {
                    text += QChar('0' + Pick(10));
                }
            }
            if (Chance(0.1)) {
                text += Chance(0.5) ? 'E' : 'e';
                if (Chance(0.5)) {
                    text += Chance(0.5) ? '-' : '+';
                }
                text += QString::number(Chance(0.8) ? Pick(10) : Pick(400));
            }
        } else if (kind == 7) {
            for (int i = Pick(12); i > 0; --i) {
                text += QChar(char(0x20 + Pick(0x5f)));
            }
        } else if (kind == 8) {
            static const auto kOdd = std::to_array<char16_t>(
                {0, 9, 0x7f, 0xa0, 0x2212, 0xd835, 0xdfd8, 0xfeff, 0xff10, 0x200b});
            for (int i = Pick(8); i > 0; --i) {
                text += QChar(kOdd[static_cast<std::size_t>(Pick(int(kOdd.size())))]);
            }
        }
        lastText_ = text;
        return text;
    }

    // A number as players type them, which mostly reads in every box: small whole numbers, some
    // fractions and grouped thousands, now and then an exponent or a limit of the number types.
    QString ReadableNumber() {
        const int kind = Pick(20);
        QString text;
        if (kind < 8) {
            text = QString::number(Pick(10));
        } else if (kind < 12) {
            text = QString::number(Pick(1000));
        } else if (kind < 14) {
            text = QString::number(1 + Pick(999));
            for (int group = Pick(3); group >= 0; --group) {
                text += ',' + QString::number(Pick(1000)).rightJustified(3, '0');
            }
        } else if (kind < 17) {
            text = QString::number(Pick(200)) + '.';
            for (int i = 1 + Pick(3); i > 0; --i) {
                text += QChar('0' + Pick(10));
            }
        } else if (kind == 17) {
            text = '-' + QString::number(1 + Pick(100));
        } else if (kind == 18) {
            text = QString::number(1 + Pick(9)) + (Chance(0.5) ? "E" : ".5e") +
                   (Chance(0.3) ? "-" : "") + QString::number(Pick(4));
        } else {
            text = kLimitTexts[static_cast<std::size_t>(Pick(int(kLimitTexts.size())))];
        }
        lastText_ = text;
        return text;
    }

    // What one event did, as far as the checks after it need to know.
    struct Event {
        std::string window;
        std::string kind;
        bool calculated = false;
        bool mayType = false;
        bool mayChoose = false;
    };

    // One random event and the checks after it.
    bool Step() {
        const std::string name = PickWindow();
        QWidget* window = Find(name);
        if (!window) {
            return Fail("the model's window " + name + " is not in the window record");
        }
        std::map<std::string, WindowState> before;
        for (const std::string& each : model_) {
            before[each] = StateOf(EntryOf(each), Find(each));
        }
        Event event{.window = name, .kind = {}};
        Perform(EntryOf(name), window, event);
        ++kindCounts_[event.kind];
        Settle();
        // A window that goes on to another closes once that one has drawn itself; one that stays
        // fails the lifecycle check below.
        static_cast<void>(QTest::qWaitFor(
            [this] { return WindowRegistry::Instance().OpenCount() == model_.size(); }, 1000));
        if (!LifecycleHolds(event) || !StatesHold(event, before)) {
            return false;
        }
        if (model_.empty()) {
            ++sessions_;
            OpenWindow(names::kOpeningSplash);
            AfterOpening(names::kOpeningSplash);
            static_cast<SplashWindow*>(Find(names::kOpeningSplash))->Timer()->stop();
            Settle();
        }
        return true;
    }

    // The calculators and the cube, where the player spends the time, weigh four times more.
    std::string PickWindow() {
        const std::vector<std::string> open(model_.begin(), model_.end());
        std::vector<int> weights;
        for (const std::string& each : open) {
            const WindowKind kind = EntryOf(each).kind;
            weights.push_back(kind == WindowKind::Splash || kind == WindowKind::Guide ? 1 : 4);
        }
        return open[static_cast<std::size_t>(
            std::discrete_distribution<int>(weights.begin(), weights.end())(random_))];
    }

    // A click on the button or a tick of the timer, as the model expects it to end.
    void Expect(const WindowEntry& entry, std::string_view control, Event& event) {
        const ButtonEffect effect = EffectOf(entry, control);
        if (effect.beeps) {
            ++expectedBeeps_;
        }
        if (effect.opens) {
            Open(*effect.opens);
        }
        if (effect.closesOwnWindow) {
            Close(entry.Name());
        }
        if (effect.endsProgram) {
            EndAll();
        }
        event.calculated = effect.calculates;
    }

    void ClickButton(const WindowEntry& entry, QPushButton* button, Event& event) {
        if (button->isEnabled()) {
            Expect(entry, button->objectName().toStdString(), event);
        }
    }

    void Perform(const WindowEntry& entry, QWidget* window, Event& event) {
        const bool splash = entry.kind == WindowKind::Splash;
        const int roll = Pick(100);
        const auto buttons = window->findChildren<QPushButton*>();
        const auto options = window->findChildren<QRadioButton*>();
        const auto boxes = window->findChildren<QLineEdit*>();
        if (splash && roll < 40) {
            TickTimer(entry, static_cast<SplashWindow*>(window), event);
        } else if (roll < 30 && !buttons.isEmpty()) {
            // Where the window answers, most clicks ask it to.
            QPushButton* ask = entry.calculate.empty()
                                   ? nullptr
                                   : testing::Child<QPushButton>(window, entry.calculate);
            QPushButton* button = ask && roll >= 10 ? ask : buttons[Pick(int(buttons.size()))];
            event.kind = button == ask ? "calculate click" : "button click";
            ClickButton(entry, button, event);
            QTest::mouseClick(button, Qt::LeftButton);
        } else if (roll < 40 && !options.isEmpty()) {
            event.kind = "option click";
            QRadioButton* option = options[Pick(int(options.size()))];
            event.mayChoose = true;
            QTest::mouseClick(option, Qt::LeftButton);
        } else if (roll < 55 && !boxes.isEmpty()) {
            FillIn(boxes, options, event);
        } else if (roll < 80 && !boxes.isEmpty()) {
            EditBox(boxes[Pick(int(boxes.size()))], event);
        } else if (roll < 97) {
            PressTabOrSpace(entry, window, event);
        } else if (!splash) {
            event.kind = "system close";
            Close(entry.Name());
            window->close();
        } else {
            event.kind = "splash tab";
            QTest::keyClick(window, Qt::Key_Tab);
        }
    }

    void TickTimer(const WindowEntry& entry, SplashWindow* splash, Event& event) {
        event.kind = "timer tick";
        Expect(entry, entry.timer->name, event);
        splash->Timer()->start(0);
        QTest::qWait(1);
    }

    // Every box of the window gets a number it reads, so that the next click answers.
    void FillIn(const QList<QLineEdit*>& boxes, const QList<QRadioButton*>& options, Event& event) {
        event.kind = "fill in";
        event.mayType = true;
        for (QLineEdit* box : boxes) {
            QTest::mouseClick(box, Qt::LeftButton);
            QTest::keySequence(box, QKeySequence::SelectAll);
            TypeText(box, ReadableNumber());
        }
        if (!options.isEmpty() && Chance(0.8)) {
            event.mayChoose = true;
            QTest::mouseClick(options[Pick(int(options.size()))], Qt::LeftButton);
        }
    }

    // A paste, editing keys or typing at a random place in the box.
    void EditBox(QLineEdit* box, Event& event) {
        event.mayType = true;
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(Pick(box->width()), box->height() / 2));
        const int how = Pick(4);
        const QString text = RandomText();
        // Half the time the new text replaces the box's, so that whole numbers get typed.
        if (how != 1 && Chance(0.5)) {
            QTest::keySequence(box, QKeySequence::SelectAll);
        }
        if (how == 0) {
            event.kind = "paste";
            QGuiApplication::clipboard()->setText(text);
            QTest::keySequence(box, QKeySequence::Paste);
        } else if (how == 1) {
            event.kind = "edit keys";
            static const auto kKeys =
                std::to_array<Qt::Key>({Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home,
                                        Qt::Key_End, Qt::Key_Left, Qt::Key_Right});
            for (int i = Pick(6); i >= 0; --i) {
                QTest::keyClick(box, kKeys[static_cast<std::size_t>(Pick(int(kKeys.size())))]);
            }
            if (Chance(0.3)) {
                QTest::keySequence(box, QKeySequence::SelectAll);
            }
        } else {
            event.kind = "typing";
            TypeText(box, text);
        }
    }

    // Tab or Space at the window's focus, as the keyboard would send them.
    void PressTabOrSpace(const WindowEntry& entry, QWidget* window, Event& event) {
        QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
        const bool space = Chance(0.5);
        event.kind = space ? "space" : "tab";
        if (space && focus->isEnabled()) {
            if (auto* button = qobject_cast<QPushButton*>(focus)) {
                ClickButton(entry, button, event);
            }
            event.mayChoose = qobject_cast<QRadioButton*>(focus) != nullptr;
            event.mayType = qobject_cast<QLineEdit*>(focus) != nullptr;
        }
        QTest::keyClick(focus, space ? Qt::Key_Space : Qt::Key_Tab);
    }

    // The record holds exactly the model's windows, each once, and the program ended and beeped
    // as often as the model says.
    bool LifecycleHolds(const Event& event) {
        const std::string after = " after " + event.kind + " in " + event.window;
        if (programEnds_ != expectedEnds_) {
            return Fail("the program ended " + std::to_string(programEnds_) + " times, expected " +
                        std::to_string(expectedEnds_) + after);
        }
        if (beeps_ != expectedBeeps_) {
            return Fail("beeps " + std::to_string(beeps_) + ", expected " +
                        std::to_string(expectedBeeps_) + after);
        }
        if (WindowRegistry::Instance().OpenCount() != model_.size()) {
            return Fail("the record holds " +
                        std::to_string(WindowRegistry::Instance().OpenCount()) +
                        " windows, expected " + std::to_string(model_.size()) + after);
        }
        for (const WindowEntry* entry : AllWindows()) {
            const std::string_view each = entry->Name();
            int shown = 0;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                shown += top->isVisible() && top->objectName().toStdString() == each;
            }
            if (shown != (model_.contains(each) ? 1 : 0) ||
                (Find(each) != nullptr) != model_.contains(each)) {
                return Fail(std::string(each) + " shown " + std::to_string(shown) +
                            " times against the lifecycle" + after);
            }
        }
        return true;
    }

    // Results change only by a checked click, so from an empty start every result shown is the
    // reference's answer; nothing else of a window changes but what the event may change.
    bool StatesHold(const Event& event, const std::map<std::string, WindowState>& before) {
        for (const std::string& each : model_) {
            QWidget* current = Find(each);
            if (EntryOf(each).kind == WindowKind::Splash) {
                // The soak's ticks stand for the timer; the real one waits.
                static_cast<SplashWindow*>(current)->Timer()->stop();
            }
            const WindowState state = StateOf(EntryOf(each), current);
            const auto previous = before.find(each);
            if (previous == before.end()) {
                // Fresh: no answer yet, and the same initial texts as every fresh copy.
                if (!state.result.isEmpty()) {
                    return Fail(each + " opened showing \"" + state.result.toStdString() + "\"");
                }
                const auto initial = initialStates_.try_emplace(each, state).first->second;
                if (!(initial == state)) {
                    return Fail(each + " opened with other initial texts");
                }
                continue;
            }
            WindowState allowed = previous->second;
            if (each == event.window && !Allow(event, previous->second, state, allowed)) {
                return false;
            }
            if (!(allowed.boxes == state.boxes)) {
                return Fail("an input box of " + each + " changed without the player, after " +
                            event.kind + " in " + event.window);
            }
            if (!(allowed == state)) {
                return Fail(each + " lost its state after " + event.kind + " in " + event.window);
            }
        }
        return true;
    }

    // What the event may change of its own window: the boxes typed in, the options chosen, and
    // after a Calculate click the result, which must be the reference's answer.
    bool Allow(const Event& event, const WindowState& previous, const WindowState& state,
               WindowState& allowed) {
        if (event.mayType) {
            allowed.boxes = state.boxes;
        }
        if (event.mayChoose) {
            allowed.options = state.options;
        }
        if (event.mayType && state.boxes != previous.boxes) {
            ++boxesChanged_;
        }
        if (!event.calculated) {
            return true;
        }
        const std::optional<std::string> expected = ExpectedAnswer(event.window, previous);
        ++answers_[event.window][ResultKind(expected)];
        if (expected) {
            allowed.result = QString::fromStdString(*expected);
        }
        if (state.result != allowed.result) {
            return Fail(event.window + " shows \"" + state.result.toStdString() +
                        "\" where the reference shows \"" + allowed.result.toStdString() +
                        "\", for" + InputsOf(previous));
        }
        return true;
    }

    bool Fail(const std::string& message) {
        failure_ = "event " + std::to_string(event_) + ": " + message + " (last text \"" +
                   lastText_.toStdString() + "\")";
        return false;
    }

    Random random_;
    std::set<std::string, std::less<>> model_;
    std::map<std::string, WindowState, std::less<>> initialStates_;
    std::map<std::string, long> kindCounts_;
    // By window, how many clicks showed an answer, the error text, the request or kept the label.
    std::map<std::string, std::map<std::string, long, std::less<>>, std::less<>> answers_;
    QString lastText_;
    std::string failure_;
    long event_ = 0;
    long sessions_ = 1;
    long programEnds_ = 0;
    long expectedEnds_ = 0;
    long beeps_ = 0;
    long expectedBeeps_ = 0;
    long windowsOpened_ = 0;
    long boxesChanged_ = 0;
};

// Boxes filled to Qt's limit of 32,767 characters, by typing and by pasting far longer texts,
// then a Calculate click in each calculator: prints how long each step took, and checks the
// answer against the reference's for the full boxes.
bool MeasureLongInput() {
    // Far too large a number, and the number 1 written with a million digits.
    const std::array<QString, 2> kPasted{QString(1'000'000, '9'),
                                         QStringLiteral("1.") + QString(999'998, '0')};
    QElapsedTimer clock;
    bool clean = true;
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    for (const QString& pasted : kPasted) {
        for (const WindowEntry* calculator : AnsweringWindows()) {
            if (calculator->kind != WindowKind::Calculator) {
                continue;
            }
            QWidget* window = OpenWindow(calculator->Name());
            const auto boxes = window->findChildren<QLineEdit*>();
            // Qt lays the whole line out again on every key, so typing a box full takes quadratic
            // time in Qt itself: the figures are 4096 keys into an empty box, and keys at the
            // limit.
            QLineEdit* typed = boxes.front();
            typed->selectAll();
            clock.start();
            TypeText(typed, QString(4096, '7'));
            const double typingMs = clock.nsecsElapsed() / 1e6;
            clock.start();
            for (QLineEdit* box : boxes) {
                QGuiApplication::clipboard()->setText(pasted);
                box->selectAll();
                QTest::keySequence(box, QKeySequence::Paste);
            }
            const double pastingMs = clock.nsecsElapsed() / 1e6;
            clock.start();
            for (int key = 0; key < 10; ++key) {
                QTest::keyClick(typed, Qt::Key_Backspace);
                TypeText(typed, QStringLiteral("8"));
            }
            const double fullKeyMs = clock.nsecsElapsed() / 1e6 / 20;
            const WindowState before = StateOf(*calculator, window);
            clock.start();
            QTest::mouseClick(testing::Child<QPushButton>(window, calculator->calculate),
                              Qt::LeftButton);
            const double calculateMs = clock.nsecsElapsed() / 1e6;
            const QString result = testing::Child<QLabel>(window, calculator->result)->text();
            bool full = true;
            for (QLineEdit* box : boxes) {
                full = full && box->text().size() == box->maxLength();
            }
            const std::optional<std::string> expected = ExpectedAnswer(calculator->Name(), before);
            const bool answered =
                result == (expected ? QString::fromStdString(*expected) : before.result);
            clean = clean && full && answered;
            std::printf("long input %-22s 4096 keys %7.0f ms; 1000000 chars \"%s...\" pasted into "
                        "%lld boxes %6.0f ms; a key in a full box %5.1f ms; Calculate %6.2f ms -> "
                        "\"%s\"%s\n",
                        std::string(calculator->Name()).c_str(), typingMs,
                        pasted.left(3).toStdString().c_str(), static_cast<long long>(boxes.size()),
                        pastingMs, fullKeyMs, calculateMs, result.left(48).toStdString().c_str(),
                        full && answered ? ""
                                         : "  (FAILED: boxes not full or not the reference's "
                                           "answer)");
            CloseWindow(window);
            testing::WindowRecordGuard::Settle();
        }
    }
    return clean;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const long events = argc > 1 ? std::atol(argv[1]) : 10000;
    const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    testing::SetUpWindowTests();

    Soak soak(seed);
    soak.Start(application);
    for (const WindowEntry* window : AnsweringWindows()) {
        if (!reference::AnswersWindow(window->Name())) {
            std::printf("FAILED: the reference has no answers for %s\n",
                        std::string(window->Name()).c_str());
            return 1;
        }
    }
    bool clean = soak.Run(events);
    soak.PrintFigures(seed);
    if (!clean) {
        std::printf("FAILED at %s\n", soak.Failure().c_str());
    }
    // A run that never reached a window's answers checked none of them.
    for (std::string_view silent : soak.SilentWindows()) {
        std::printf("FAILED: %s showed no answer in %ld events, so none was checked\n",
                    std::string(silent).c_str(), events);
        clean = false;
    }
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    EndProgram();
    testing::WindowRecordGuard::Settle();
    const bool longInputClean =
        argc > 3 && std::string_view(argv[3]) == "--long-input" ? MeasureLongInput() : true;
    EndProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return clean && longInputClean ? 0 : 1;
}
