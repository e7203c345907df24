/*
 * Turns a window entry into a working window: the constructor builds the entry's controls and
 * connects its buttons, and each Calculate click passes the current inputs to the entry's answer
 * function and the outcome to the result label.
 */
#include "calculators/CalculatorWindow.h"

#include "core/ErrorScope.h"
#include "shell/ControlInputs.h"
#include "shell/ResultLabel.h"
#include "shell/WindowOperations.h"

#include <QLabel>
#include <QPushButton>

namespace grimhollow {

CalculatorWindow::CalculatorWindow(const WindowEntry& calculator)
    : ProgramWindow(calculator.layout), answer_(calculator.answer),
      controls_(BuildControls(this, calculator.controls)) {
    connect(controls_.Get<QPushButton>(calculator.calculate), &QPushButton::clicked, this,
            &CalculatorWindow::CalculateClick);
    connect(controls_.Get<QPushButton>(calculator.close), &QPushButton::clicked, this,
            [this] { CloseWindow(this); });
    ConnectOpeningButtons(calculator.Name(), controls_, this);
}

void CalculatorWindow::CalculateClick() {
    const ControlInputs inputs(controls_);
    // No sentence, as for a player count of 9, goes on to ShowResult as nullopt, not as an empty
    // text.
    const std::optional<std::string> shown = RunInErrorScope([&] { return answer_(inputs); });
    ShowResult(controls_.Get<QLabel>("lblResult"),
               shown ? std::optional(QString::fromStdString(*shown)) : std::nullopt);
}

} // namespace grimhollow
