// Click to result: a synthetic mouse click on each calculator window's Calculate button until
// its result label holds the new answer. The window's two worked examples alternate so every
// click changes it.

#include "app/StartUp.h"
#include "bench/TableReport.h"
#include "shell/SharedStyle.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"
#include "tests/support/WindowTesting.h"
#include "tests/support/WorkedExamples.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace grimhollow::bench {

namespace {

constexpr int kClicks = 10'000;

// The answering calculator's boxes, top to bottom, filled with a worked example.
void Enter(QWidget* window, const WindowEntry& calculator, const testing::Example& example) {
    const std::vector<std::string_view> boxes = Boxes(calculator);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        testing::Child<QLineEdit>(window, boxes[i])
            ->setText(example.typed.value(static_cast<qsizetype>(i)));
    }
    if (!example.choose.isEmpty()) {
        testing::Child<QRadioButton>(window, example.choose)->setChecked(true);
    }
}

// Clicks alternate between the calculator's two worked examples, so every click changes the answer.
void Measure(const WindowEntry& calculator) {
    const testing::CalculatorCase* examples = testing::WorkedExamplesOf(calculator.Name());
    if (!examples) {
        std::fprintf(stderr, "%s has no worked examples to click\n",
                     std::string(calculator.Name()).c_str());
        std::exit(1);
    }
    const std::array<const testing::Example*, 2> inputs{&examples->example, &examples->another};
    QWidget* window = OpenWindow(calculator.Name());
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "%s was never shown\n", window->objectName().toUtf8().constData());
        std::exit(1);
    }
    auto* button = testing::Child<QPushButton>(window, calculator.calculate);
    auto* result = testing::Child<QLabel>(window, calculator.result);
    std::array<QString, 2> answers;
    for (int i = 0; i < 2; ++i) {
        Enter(window, calculator, *inputs[i]);
        button->click();
        answers[i] = result->text();
    }

    std::vector<double> micros;
    micros.reserve(kClicks);
    for (int click = 0; click < kClicks; ++click) {
        const int which = click % 2;
        Enter(window, calculator, *inputs[which]);
        const auto start = std::chrono::steady_clock::now();
        QTest::mouseClick(button, Qt::LeftButton);
        while (result->text() != answers[which]) {
            QCoreApplication::processEvents();
        }
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // The label repaints between clicks, as it would between a player's clicks.
        QCoreApplication::processEvents();
    }
    std::sort(micros.begin(), micros.end());
    const std::string name(calculator.Name());
    PrintRow({"click to result " + name + " p50", micros[kClicks / 2], "us", ""});
    Row p99{"click to result " + name + " p99", micros[kClicks * 99 / 100], "us", ""};
    p99.goal = 1000;
    p99.goalIsRatio = false;
    PrintRow(p99);
    CloseWindow(window);
}

} // namespace

} // namespace grimhollow::bench

int main(int argc, char* argv[]) {
    using namespace grimhollow;
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySharedLook(application);
    RegisterProgramWindows();
    // The last window closing would end the program; here the benchmark decides that.
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        if (entry->kind == WindowKind::Calculator) {
            bench::Measure(*entry);
        }
    }
    return 0;
}
