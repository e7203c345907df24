#include "calculators/CalculatorEntries.h"
#include "calculators/MeleeDamage.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // The boxes go in as strength, minimum and maximum. All three parameters have the same type,
    // so a swapped pair would still compile and give a wrong range.
    return MeleeDamageAnswer(inputs.Text("txtX"), inputs.Text("txtY"), inputs.Text("txtZ"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind              caption                                left  top   width height tab look               font                      align          container buddy
    {"Command1",     Kind::PushButton, "Throwing Weapons",                     240, 6360,  855,  495, 11, Look::Button,      fonts::kDialog},
    {"cmdCalculate", Kind::PushButton, "Calculate",                           1440, 5760, 1095,  375, 10, Look::Button,      fonts::kArial},
    {"cmdClose",     Kind::PushButton, "Close",                                240, 6960,  855,  270,  9, Look::Button,      fonts::kArial},
    {"txtZ",         Kind::TextBox,    "",                                    4680, 4680,  855,  285,  7, Look::InputBox,    fonts::kArial},
    {"txtX",         Kind::TextBox,    "",                                    4680, 3120,  855,  285,  6, Look::InputBox,    fonts::kArial},
    {"txtY",         Kind::TextBox,    "",                                    4680, 3840,  855,  285,  5, Look::InputBox,    fonts::kArial},
    {"lblResult",    Kind::Label,      "",                                    3120, 5760, 2415, 1095,  8, Look::ResultLabel, fonts::kArial},
    {"Label5",       Kind::Label,      "Please Enter Weapon Maximum Damage",  1440, 4560, 2535,  735,  4, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtZ"},
    {"Label1",       Kind::Label,      "Please Enter Your Strength",          1440, 3120, 3135,  375,  3, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtX"},
    {"Label2",       Kind::Label,      "Please Enter Weapon Minimum Damage",  1440, 3720, 2535,  735,  2, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtY"},
    {"Label3",       Kind::Label,      kProgramTitle,                         1560, 1680, 4095,  495,  1, Look::Title,       fonts::kTitleCentred,     Align::Centre},
    {"Label4",       Kind::Label,      "Total Damage Done-Melee",             1560, 2280, 4095,  375,  0, Look::Subtitle,    fonts::kSubtitleCentred,  Align::Centre},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kMeleeDamage = CalculatorEntry(
    TitledWindowSpec("TotalDamage", 6030, 7350), kControls, {&kMainMenuWindow, "Command8"},
    "cmdCalculate", "cmdClose", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
