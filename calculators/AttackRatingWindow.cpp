#include "calculators/AttackRating.h"
#include "calculators/CalculatorEntries.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // txtX holds the dexterity and txtN the item bonus, the order AttackRatingAnswer takes them
    // in. A dexterity of 50 with the initial bonus of 0 goes 200, 172, 172. A dexterity of 20,000
    // fails at the first step, as 80,000 does not fit in 16 bits.
    return AttackRatingAnswer(inputs.Text("txtX"), inputs.Text("txtN"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind              caption                                                                                                  left  top   width height tab look               font             align        container buddy
    {"cmdCalculate", Kind::PushButton, "Calculate",                                                                                             1560, 5760, 1215,  375, 8, Look::Button,      fonts::kArial},
    {"cmdClose",     Kind::PushButton, "Close",                                                                                                  240, 6960,  975,  255, 7, Look::Button,      fonts::kArial},
    {"txtX",         Kind::TextBox,    "",                                                                                                      4560, 3360, 1095,  285, 5, Look::InputBox,    fonts::kArial},
    {"txtN",         Kind::TextBox,    "0",                                                                                                     4560, 4440, 1095,  285, 4, Look::InputBox,    fonts::kArial},
    {"lblResult",    Kind::Label,      "",                                                                                                      3360, 5760, 2295,  975, 6, Look::ResultLabel, fonts::kArial},
    {"Label2",       Kind::Label,      "Please Enter The Dexterity of Your Character",                                                          1560, 3240, 2655,  615, 3, Look::Prompt,      fonts::kArial,    Align::Left, {},       "txtX"},
    {"Label3",       Kind::Label,      "Please Enter any Item You Have Equipped that adds to Attack Rating. (Leave as 0 if no items are equipped", 1560, 4200, 2655, 1455, 2, Look::Prompt,      fonts::kArial,    Align::Left, {},       "txtN"},
    {"Label7",       Kind::Label,      kProgramTitle,                                                                                           2400, 1800, 3375,  615, 1, Look::Title,       fonts::kTitle},
    {"Label8",       Kind::Label,      "Attack Rating",                                                                                         3000, 2400, 1575,  495, 0, Look::Subtitle,    fonts::kSubtitle},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kAttackRating = CalculatorEntry(
    TitledWindowSpec("AttackRating", 6030, 7320), kControls, {&kMainMenuWindow, "Command2"},
    "cmdCalculate", "cmdClose", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
