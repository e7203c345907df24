#include "calculators/CalculatorEntries.h"
#include "calculators/ManaRegeneration.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // lblX holds the maximum mana and lblZ the bonus, which counts as a percentage, not as an
    // amount of mana. A maximum of 248 with the initial bonus of 0 gives 248 / 124 = 2 per second;
    // a bonus of 50 raises that to 1.5 × 2 = 3.
    return ManaRegenerationAnswer(inputs.Text("lblX"), inputs.Text("lblZ"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind              caption                                                                               left  top   width height tab look                       font             align        container buddy
    {"lblZ",         Kind::TextBox,    "0",                                                                                  4560, 4440, 1095,  285, 8, Look::InputBox,            fonts::kArial},
    {"cmdCalculate", Kind::PushButton, "Calculate",                                                                          1680, 6000, 1215,  375, 6, Look::Button,              fonts::kArial},
    {"cmdClose",     Kind::PushButton, "Close",                                                                               240, 6960,  855,  255, 5, Look::Button,              fonts::kArial},
    {"lblX",         Kind::TextBox,    "",                                                                                   4560, 3360, 1095,  285, 2, Look::InputBox,            fonts::kArial},
    {"Label2",       Kind::Label,      "If you have items equipped that adds to Mana, enter it here. Otherwise, leave as 0", 1440, 4200, 2535, 1095, 7, Look::Prompt,              fonts::kArial,    Align::Left, {},       "lblZ"},
    {"Label1",       Kind::Label,      "Please Enter Your Maximum Amount of Mana",                                           1440, 3240, 2775,  735, 4, Look::Prompt,              fonts::kArial,    Align::Left, {},       "lblX"},
    {"lblResult",    Kind::Label,      "",                                                                                   3720, 6000, 1935,  855, 3, Look::ResultLabel,         fonts::kArial},
    {"Label7",       Kind::Label,      kProgramTitle,                                                                        2400, 1800, 3015,  615, 1, Look::Title,               fonts::kTitle},
    {"Label8",       Kind::Label,      "Mana Regeneration",                                                                  2520, 2400, 2295,  495, 0, Look::Subtitle,            fonts::kSubtitle},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kManaRegeneration = CalculatorEntry(
    TitledWindowSpec("Manaregeneration", 5985, 7320), kControls, {&kMainMenuWindow, "Command3"},
    "cmdCalculate", "cmdClose", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
