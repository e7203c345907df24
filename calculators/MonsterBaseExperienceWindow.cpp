#include "calculators/CalculatorEntries.h"
#include "calculators/MonsterBaseExperience.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

// A normal return always carries a sentence; the optional is there because AnswerFunction has that
// return type. A text that is not a number leaves as a CalculationError, which is not caught here.
std::optional<std::string> Answer(const AnswerInputs& inputs) {
    return MonsterBaseExperienceAnswer(inputs.Text("txtX"), inputs.Text("txtN"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind              caption                                             left  top   width height tab look               font                      align          container buddy
    {"cmdClose",     Kind::PushButton, "Close",                                             240, 6960,  855,  270, 6, Look::Button,      fonts::kArial},
    {"cmdCalculate", Kind::PushButton, "Calculate",                                        1560, 5520, 1095,  375, 5, Look::Button,      fonts::kArial},
    {"txtN",         Kind::TextBox,    "",                                                 4560, 4320,  855,  285, 3, Look::InputBox,    fonts::kArial},
    {"txtX",         Kind::TextBox,    "",                                                 4560, 3360,  855,  285, 2, Look::InputBox,    fonts::kArial},
    {"Label4",       Kind::Label,      "Monster's Base Experience",                        1560, 2400, 4095,  375, 8, Look::Subtitle,    fonts::kSubtitleCentred,  Align::Centre},
    {"Label3",       Kind::Label,      kProgramTitle,                                      1560, 1800, 4095,  495, 7, Look::Title,       fonts::kTitleCentred,     Align::Centre},
    {"lblResult",    Kind::Label,      "",                                                 3120, 5520, 2415, 1095, 4, Look::ResultLabel, fonts::kArial},
    {"Label2",       Kind::Label,      "Please Enter The Number of Players in Your Game",  1560, 4200, 2535,  735, 1, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtN"},
    {"Label1",       Kind::Label,      "Please Enter Monster's Base Experience",           1560, 3240, 2535,  735, 0, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtX"},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kMonsterBaseExperience = CalculatorEntry(
    TitledWindowSpec("MonsterBaseExperience", 6030, 7350), kControls,
    {&kMainMenuWindow, "Command1"}, "cmdCalculate", "cmdClose", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
