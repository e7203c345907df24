// Click to result: a synthetic mouse click on each calculator window's Calculate button until
// its result label holds the new answer. Two input sets alternate so every click changes it.

#include "bench/TableReport.h"
#include "calculators/CalculatorWindows.h"
#include "shell/SharedStyle.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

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
#include <utility>
#include <vector>

namespace grimhollow::bench {

namespace {

constexpr int kClicks = 10'000;

using Inputs = std::vector<std::pair<const char*, const char*>>; // box name, text

struct Calculator {
    std::string_view window;
    const char* button;
    const char* option; // an option button to select first, if any
    Inputs first;
    Inputs second;
};

const std::array<Calculator, 7> kCalculators{{
    {windows::kMonsterBaseExperience,
     "cmdCalculate",
     nullptr,
     {{"txtX", "1,250"}, {"txtN", "4"}},
     {{"txtX", "980"}, {"txtN", "8"}}},
    {windows::kExperienceAdded, "cmdGo", nullptr, {{"lblX", "3"}}, {{"lblX", "7"}}},
    {windows::kExperienceLoss,
     "cmdCalculate",
     "optNightmare",
     {{"lblX", "1,500,000"}, {"lblY", "1,900,000"}},
     {{"lblX", "250,000"}, {"lblY", "400,000"}}},
    {windows::kMeleeDamage,
     "cmdCalculate",
     nullptr,
     {{"txtX", "150"}, {"txtY", "12"}, {"txtZ", "35.5"}},
     {{"txtX", "80"}, {"txtY", "3"}, {"txtZ", "9"}}},
    {windows::kThrowingDamage,
     "cmdCalculate",
     nullptr,
     {{"txtX", "95"}, {"txtY", "8"}, {"txtZ", "24"}},
     {{"txtX", "210"}, {"txtY", "20"}, {"txtZ", "41"}}},
    {windows::kAttackRating,
     "cmdCalculate",
     nullptr,
     {{"txtX", "125"}, {"txtN", "30"}},
     {{"txtX", "60"}, {"txtN", "0"}}},
    {windows::kManaRegeneration,
     "cmdCalculate",
     nullptr,
     {{"lblX", "400"}, {"lblZ", "25"}},
     {{"lblX", "150"}, {"lblZ", "0"}}},
}};

template <typename Widget> Widget* Child(QWidget* window, const char* name) {
    return window->findChild<Widget*>(QString::fromLatin1(name));
}

void Enter(QWidget* window, const Inputs& inputs) {
    for (const auto& [box, text] : inputs) {
        Child<QLineEdit>(window, box)->setText(QString::fromUtf8(text));
    }
}

void Measure(const Calculator& calculator) {
    QWidget* window = OpenWindow(calculator.window);
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "%s was never shown\n", window->objectName().toUtf8().constData());
        std::exit(1);
    }
    if (calculator.option) {
        Child<QRadioButton>(window, calculator.option)->setChecked(true);
    }
    auto* button = Child<QPushButton>(window, calculator.button);
    auto* result = Child<QLabel>(window, "lblResult");
    std::array<QString, 2> answers;
    for (int i = 0; i < 2; ++i) {
        Enter(window, i == 0 ? calculator.first : calculator.second);
        button->click();
        answers[i] = result->text();
    }

    std::vector<double> micros;
    micros.reserve(kClicks);
    for (int click = 0; click < kClicks; ++click) {
        const int which = click % 2;
        Enter(window, which == 0 ? calculator.first : calculator.second);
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
    const std::string name(calculator.window);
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
    RegisterCalculatorWindows();
    // The last window closing would end the program; here the benchmark decides that.
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    for (const auto& calculator : bench::kCalculators) {
        bench::Measure(calculator);
    }
    return 0;
}
