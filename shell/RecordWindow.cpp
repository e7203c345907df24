#include "shell/RecordWindow.h"

#include "core/ErrorScope.h"
#include "shell/ControlInputs.h"
#include "shell/ResultLabel.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace grimhollow {

namespace {

// The toolkit keeps one tab stop per option group, the button focused last. When a choice
// disables that button, give the group's enabled buttons their tab stops back, or the keyboard
// could no longer reach the group's newly enabled buttons.
void KeepGroupReachable(const QButtonGroup& group) {
    const QList<QAbstractButton*> buttons = group.buttons();
    const bool reachable = std::any_of(buttons.begin(), buttons.end(), [](QAbstractButton* b) {
        return b->isEnabledTo(b->parentWidget()) && (b->focusPolicy() & Qt::TabFocus);
    });
    if (!reachable) {
        for (QAbstractButton* button : buttons) {
            button->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

} // namespace

RecordWindow::RecordWindow(const WindowEntry& entry)
    : ProgramWindow(entry.layout), entry_(entry),
      controls_(BuildControls(Client(), entry.controls)) {
    for (const ControlName& each : entry.names) {
        controls_.Get<QWidget>(each.control)->setAccessibleName(ToQString(each.name));
    }
    for (const Behaviour& behaviour : Behaviours(entry, WindowRegistry::Instance().Windows())) {
        if (!entry.timer || behaviour.control != entry.timer->name) {
            connect(controls_.Get<QPushButton>(behaviour.control), &QPushButton::clicked, this,
                    [this, control = behaviour.control] { React(control); });
        }
    }
    if (entry.choosing) {
        // Toggled, not clicked: assistive technology selects without a click.
        for (const Control& row : entry.controls) {
            if (row.kind == Kind::OptionButton) {
                connect(
                    controls_.Get<QRadioButton>(row.name), &QRadioButton::toggled, this,
                    [this, option = row.name](bool checked) { OptionToggled(option, checked); });
            }
        }
    }
    if (entry.timer) {
        // Qt's default coarse timer may tick up to 5 % early; the interval is a promise.
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(entry.timer->interval);
        connect(&timer_, &QTimer::timeout, this, &RecordWindow::TimerTick);
        timer_.start();
    }
}

void RecordWindow::OptionToggled(std::string_view option, bool checked) {
    // The button that lost the selection; the newly chosen one has its own toggle.
    if (!checked) {
        return;
    }
    const std::vector<Enabling> enabling = entry_.choosing(option);
    for (const Enabling& each : enabling) {
        controls_.Find(each.control)->setEnabled(each.enabled);
    }
    for (const Enabling& each : enabling) {
        if (auto* button = qobject_cast<QRadioButton*>(controls_.Find(each.control))) {
            KeepGroupReachable(*button->group());
        }
    }
}

void RecordWindow::TimerTick() {
    timer_.stop();
    React(entry_.timer->name);
}

void RecordWindow::React(std::string_view control) {
    QWidget* opened = nullptr;
    for (const Deed& deed : DeedsOf(entry_, control, WindowRegistry::Instance().Windows())) {
        switch (deed.step) {
        case Step::Open:
            opened = OpenWindow(deed.window);
            break;
        case Step::Beep:
            Beep();
            break;
        case Step::Close:
            // Going on to another window changes one frame: this one goes once that one is drawn.
            if (opened) {
                CloseOnceShown(this, opened);
            } else {
                CloseWindow(this);
            }
            break;
        case Step::Calculate: {
            const ControlInputs inputs(controls_);
            const std::optional<std::string> shown =
                RunInErrorScope([&] { return entry_.answer(inputs); });
            ShowResult(controls_.Get<QLabel>(entry_.result),
                       shown ? std::optional(QString::fromStdString(*shown)) : std::nullopt);
            break;
        }
        case Step::EndProgram:
            EndProgram();
            break;
        }
    }
}

} // namespace grimhollow
