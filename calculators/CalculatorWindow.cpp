#include "calculators/CalculatorWindow.h"

#include "core/ErrorScope.h"
#include "shell/WindowOperations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace grimhollow {

CalculatorWindow::CalculatorWindow(const WindowSpec& layout, std::span<const Control> table)
    : ProgramWindow(layout), controls_(BuildControls(this, table)) {
}

std::string CalculatorWindow::BoxText(std::string_view box) const {
    return controls_.Get<QLineEdit>(box)->text().toStdString();
}

void CalculatorWindow::ShowCalculation(const std::function<std::string()>& calculation) {
    ShowCalculationOrKeep([&calculation] { return std::optional<std::string>(calculation()); });
}

void CalculatorWindow::ShowCalculationOrKeep(
    const std::function<std::optional<std::string>()>& calculation) {
    bool keep = false;
    const std::string sentence = RunInErrorScope([&] {
        std::optional<std::string> answer = calculation();
        keep = !answer;
        return std::move(answer).value_or(std::string());
    });
    if (!keep) {
        controls_.Get<QLabel>("lblResult")->setText(QString::fromStdString(sentence));
    }
}

void CalculatorWindow::ConnectClose(std::string_view button) {
    connect(controls_.Get<QPushButton>(button), &QPushButton::clicked, this,
            [this] { CloseWindow(this); });
}

} // namespace grimhollow
