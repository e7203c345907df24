// Writes down what the desktop's own windows do, for the web page's tests to hold the page to:
// each window opened on the offscreen platform and driven with real key and mouse events, with
// nothing read from the page's record. The Tab ring both ways, each text's colour enabled and
// disabled, the cube's options and frames after a run of choices, the answers a calculator keeps,
// and every answer the cube can show.
//
// Usage: grimhollow-web-desktop-states FILE

#include "app/StartUp.h"
#include "cube/CubeFormulas.h"
#include "shell/RecordWindow.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowTesting.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstdio>
#include <optional>
#include <string_view>
#include <vector>

using namespace grimhollow;
using grimhollow::testing::Child;
using grimhollow::testing::SetUpWindowTests;
using grimhollow::testing::WindowRecordGuard;

namespace {

// No window has a ring this long; a walk that never comes back stops here.
constexpr int kLongestRing = 64;

// The cube's choices, in order: a partner before any first ingredient, a click on a disabled
// partner, and every first ingredient in turn with partners between. `walk`: the Tab ring is
// walked after the choice.
struct CubeChoice {
    const char* option;
    bool walk;
};
// clang-format off
constexpr CubeChoice kCubeChoices[] = {
    {"opt1Sword",     true},  // a partner alone: no answer, the label keeps its text
    {"opt3Rings",     true},  // every partner and both frames disabled, the sword still chosen
    {"opt1Gem",       false}, // disabled: the click changes nothing
    {"opt3Amulets",   false},
    {"opt3Health",    true},  // the mana and the gem enabled
    {"opt3Mana",      false},
    {"opt1Gem",       true},
    {"opt3Gems",      false},
    {"opt6Gems",      true},  // the gem's frame disabled, the gem still chosen
    {"opt1Sword",     false},
    {"opt2Bolts",     false},
    {"opt2Arrows",    false},
    {"opt1Spear",     true},
    {"opt1Arrow",     false},
    {"opt1Axe",       false},
    {"opt2Daggers",   true},
    {"opt3Perfect",   true},
    {"opt1Magic",     false},
    {"optStaring",    false},
    {"optAnyHealing", true},
    {"optWirt",       false},
    {"optTome",       true},
    {"opt3Health",    true},  // back to a first ingredient chosen before
};
// clang-format on

// A calculator shows an answer for `first`, then is asked again with `then` typed: where the
// desktop has no sentence for `then`, the label keeps the first answer.
struct TypedTwice {
    const char* window;
    QStringList first;
    QStringList then;
};
const TypedTwice kTypedTwice[] = {
    {"ExperienceAdded", {"3"}, {"9"}},
    {"ExperienceAdded", {"1"}, {"0"}},
    {"ExperienceAdded", {"8"}, {"-1"}},
    {"ExperienceAdded", {"2"}, {"100"}},
    {"ExperienceAdded", {"3"}, {"abc"}},
    {"ExperienceAdded", {"3"}, {""}},
    {"MonsterBaseExperience", {"100", "2"}, {"abc", "2"}},
};

QWidget* Open(std::string_view name) {
    QWidget* window = OpenWindow(name);
    // The splash would go on to the next window while it is walked.
    if (auto* record = dynamic_cast<RecordWindow*>(window)) {
        record->Timer()->stop();
    }
    if (!QTest::qWaitForWindowActive(window)) {
        qWarning("%.*s did not become active", static_cast<int>(name.size()), name.data());
    }
    return window;
}

void Close(QWidget* window) {
    CloseWindow(window);
    WindowRecordGuard::Settle();
}

// From the focus the window has, a key at a time until the focus comes back.
QJsonArray Walk(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QJsonArray ring;
    QStringList seen;
    QWidget* const start = window->focusWidget();
    for (QWidget* focus = start;
         focus && !seen.contains(focus->objectName()) && seen.size() < kLongestRing;
         focus = window->focusWidget()) {
        seen << focus->objectName();
        ring << focus->objectName();
        QTest::keyClick(focus, key, modifiers);
        if (window->focusWidget() == start) {
            break;
        }
    }
    return ring;
}

// Forward, then back: the second walk starts where the first one left the option groups.
QJsonObject Rings(QWidget* window) {
    QJsonObject rings;
    rings["forward"] = Walk(window, Qt::Key_Tab, Qt::NoModifier);
    rings["backward"] = Walk(window, Qt::Key_Backtab, Qt::ShiftModifier);
    return rings;
}

QString Hex(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// The palette role each kind of control draws its text in; none for what shows no text.
std::optional<QPalette::ColorRole> TextRole(QWidget* widget, const WindowEntry& entry) {
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const bool result = widget->objectName() == ToQString(entry.result);
        if (!label->text().isEmpty() || result) {
            return QPalette::WindowText;
        }
        return std::nullopt;
    }
    if (qobject_cast<QPushButton*>(widget)) {
        return QPalette::ButtonText;
    }
    if (qobject_cast<QLineEdit*>(widget)) {
        return QPalette::Text;
    }
    if (qobject_cast<QRadioButton*>(widget)) {
        return QPalette::WindowText;
    }
    return std::nullopt;
}

QJsonObject Colours(QWidget* window, const WindowEntry& entry) {
    QJsonObject colours;
    for (const Control& row : entry.controls) {
        auto* widget = Child<QWidget>(window, ToQString(row.name));
        widget->ensurePolished();
        if (const auto role = TextRole(widget, entry)) {
            const QPalette& palette = widget->palette();
            colours[widget->objectName()] =
                QJsonObject{{"enabled", Hex(palette.color(QPalette::Active, *role))},
                            {"disabled", Hex(palette.color(QPalette::Disabled, *role))}};
        }
    }
    return colours;
}

QJsonObject WindowStates(const WindowEntry& entry) {
    QWidget* window = Open(entry.Name());
    QJsonObject states{{"name", ToQString(entry.Name())}, {"colours", Colours(window, entry)}};
    const QJsonObject rings = Rings(window);
    states["forward"] = rings["forward"];
    states["backward"] = rings["backward"];
    Close(window);
    return states;
}

QString ResultText(QWidget* window, const WindowEntry& entry) {
    return Child<QLabel>(window, ToQString(entry.result))->text();
}

QString Calculate(QWidget* window, const WindowEntry& entry) {
    QTest::mouseClick(Child<QPushButton>(window, ToQString(entry.calculate)), Qt::LeftButton);
    return ResultText(window, entry);
}

QJsonObject CubeStep(QWidget* window, const WindowEntry& entry, const CubeChoice& choice) {
    QTest::mouseClick(Child<QRadioButton>(window, choice.option), Qt::LeftButton);
    QJsonObject options;
    QJsonObject frames;
    for (const Control& row : entry.controls) {
        const QString name = ToQString(row.name);
        if (row.kind == Kind::OptionButton) {
            auto* option = Child<QRadioButton>(window, name);
            options[name] =
                QJsonObject{{"enabled", option->isEnabled()}, {"checked", option->isChecked()}};
        } else if (row.kind == Kind::Frame) {
            frames[name] = Child<QFrame>(window, name)->isEnabled();
        }
    }
    QJsonObject step{{"choose", choice.option}, {"options", options}, {"frames", frames}};
    if (choice.walk) {
        const QJsonObject rings = Rings(window);
        step["forward"] = rings["forward"];
        step["backward"] = rings["backward"];
    }
    step["shown"] = Calculate(window, entry);
    return step;
}

QJsonObject CubeStates() {
    const WindowEntry* cube = nullptr;
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        if (entry->kind == WindowKind::Cube) {
            cube = entry;
        }
    }
    QWidget* window = Open(cube->Name());
    QJsonArray steps;
    for (const CubeChoice& choice : kCubeChoices) {
        steps << CubeStep(window, *cube, choice);
    }
    Close(window);
    QJsonArray answers{ToQString(kCubeFallbackText)};
    for (const CubeFormula& formula : kCubeFormulaTable) {
        answers << ToQString(formula.resultText);
    }
    return {{"window", ToQString(cube->Name())}, {"steps", steps}, {"answers", answers}};
}

// Each box, top to bottom, cleared and typed into from the keyboard.
void Type(QWidget* window, const WindowEntry& entry, const QStringList& texts) {
    const std::vector<std::string_view> boxes = Boxes(entry);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto* box = Child<QLineEdit>(window, ToQString(boxes[i]));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, texts.value(static_cast<qsizetype>(i)));
    }
}

QJsonObject TypedTwiceStates(const TypedTwice& row) {
    const WindowEntry* entry = WindowRegistry::Instance().Entry(row.window);
    QWidget* window = Open(row.window);
    Type(window, *entry, row.first);
    const QString first = Calculate(window, *entry);
    Type(window, *entry, row.then);
    const QString then = Calculate(window, *entry);
    Close(window);
    return {{"window", row.window},
            {"first", QJsonArray::fromStringList(row.first)},
            {"then", QJsonArray::fromStringList(row.then)},
            {"shownFirst", first},
            {"shownThen", then}};
}

bool WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    SetUpWindowTests();
    RegisterProgramWindows();
    WindowRecordGuard guard;

    QJsonArray windows;
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        windows << WindowStates(*entry);
    }
    QJsonArray typedTwice;
    for (const TypedTwice& row : kTypedTwice) {
        typedTwice << TypedTwiceStates(row);
    }
    const QJsonObject states{
        {"windows", windows}, {"cube", CubeStates()}, {"typedTwice", typedTwice}};
    if (!WriteFile(QString::fromLocal8Bit(argv[1]), QJsonDocument(states).toJson())) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
