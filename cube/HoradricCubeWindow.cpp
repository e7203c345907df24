#include "cube/HoradricCubeWindow.h"

#include "shell/ControlInputs.h"
#include "shell/ResultLabel.h"
#include "shell/WindowOperations.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace grimhollow {

namespace {

// The containers of the partners, which a first ingredient enables or disables.
constexpr std::array<std::string_view, 2> kPartnerFrames{"Frame2", "Frame3"};

// Each option button's id in its group is its ingredient.
Ingredient IngredientOf(QAbstractButton* button) {
    return static_cast<Ingredient>(button->group()->id(button));
}

// The toolkit keeps one tab stop per option group, the button focused last. When a choice
// disables that button, give the group's enabled buttons their tab stops back, or the keyboard
// could no longer reach the group's newly enabled partner.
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

HoradricCubeWindow::HoradricCubeWindow()
    : ProgramWindow(kHoradricCubeWindow.layout),
      controls_(BuildControls(this, kHoradricCubeWindow.controls)) {
    for (const IngredientButton& each : IngredientButtons()) {
        auto* button = controls_.Get<QRadioButton>(each.button);
        button->group()->setId(button, static_cast<int>(each.ingredient));
        if (IsFirstIngredient(each.ingredient)) {
            // Toggled, not clicked: assistive technology selects without a click, and every way
            // of choosing runs the same steps.
            connect(button, &QRadioButton::toggled, this,
                    [this, first = each.ingredient](bool checked) {
                        FirstIngredientToggled(first, checked);
                    });
        }
    }
    connect(controls_.Get<QPushButton>("cmdCalculate"), &QPushButton::clicked, this,
            &HoradricCubeWindow::CmdCalculateClick);
    connect(controls_.Get<QPushButton>("cmdClose"), &QPushButton::clicked, this,
            &HoradricCubeWindow::CmdCloseClick);
}

void HoradricCubeWindow::FirstIngredientToggled(Ingredient first, bool checked) {
    // The button that lost the selection; the newly chosen one has its own toggle.
    if (!checked) {
        return;
    }
    const IngredientSet admitted = AdmittedPartners(first);
    // A partner frame is enabled exactly while it holds an admitted button; for Frame3 this
    // also settles the choices that leave the frame's state open.
    for (std::string_view frame : kPartnerFrames) {
        const QList<QAbstractButton*> buttons = controls_.Group(frame)->buttons();
        controls_.Find(frame)->setEnabled(
            std::any_of(buttons.begin(), buttons.end(), [admitted](QAbstractButton* b) {
                return admitted.Contains(IngredientOf(b));
            }));
    }
    // Disabled buttons keep their selection, and the answer stays until it is asked for again.
    for (const IngredientButton& each : IngredientButtons()) {
        if (!IsFirstIngredient(each.ingredient)) {
            controls_.Get<QRadioButton>(each.button)
                ->setEnabled(admitted.Contains(each.ingredient));
        }
    }
    for (std::string_view frame : kPartnerFrames) {
        KeepGroupReachable(*controls_.Group(frame));
    }
}

void HoradricCubeWindow::CmdCalculateClick() {
    const std::optional<std::string> answer = kHoradricCubeWindow.answer(ControlInputs(controls_));
    ShowResult(controls_.Get<QLabel>("lblResult"),
               answer ? std::optional(QString::fromStdString(*answer)) : std::nullopt);
}

void HoradricCubeWindow::CmdCloseClick() {
    CloseWindow(this);
}

} // namespace grimhollow
