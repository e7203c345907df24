#include "calculators/CalculatorWindow.h"

#include "core/ErrorScope.h"
#include "shell/Widgets.h"
#include "shell/WindowOperations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace grimhollow {

namespace {

class WindowInputs final : public CalculatorInputs {
public:
    explicit WindowInputs(const Controls& controls) : controls_(controls) {}

    std::string Text(std::string_view box) const override {
        return controls_.Get<QLineEdit>(box)->text().toStdString();
    }
    bool IsChecked(std::string_view option) const override {
        return controls_.Get<QRadioButton>(option)->isChecked();
    }

private:
    const Controls& controls_;
};

} // namespace

CalculatorWindow::CalculatorWindow(const Calculator& calculator)
    : ProgramWindow(calculator.window), answer_(calculator.answer),
      controls_(BuildControls(this, calculator.controls)) {
    connect(controls_.Get<QPushButton>(calculator.calculate), &QPushButton::clicked, this,
            &CalculatorWindow::CalculateClick);
    connect(controls_.Get<QPushButton>(calculator.close), &QPushButton::clicked, this,
            [this] { CloseWindow(this); });
    if (calculator.opens) {
        connect(controls_.Get<QPushButton>(calculator.opens->button), &QPushButton::clicked, this,
                [window = calculator.opens->window] { OpenWindow(window); });
    }
}

void CalculatorWindow::CalculateClick() {
    const WindowInputs inputs(controls_);
    const std::optional<std::string> shown = RunInErrorScope([&] { return answer_(inputs); });
    ShowResult(controls_.Get<QLabel>("lblResult"),
               shown ? std::optional(QString::fromStdString(*shown)) : std::nullopt);
}

} // namespace grimhollow
