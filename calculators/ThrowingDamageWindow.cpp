#include "calculators/CalculatorEntries.h"
#include "calculators/ThrowingDamage.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // Text returns strings by value, and the views made from them stay valid only until this full
    // expression ends. That is long enough, because the sentence that comes back owns its
    // characters.
    return ThrowingDamageAnswer(inputs.Text("txtX"), inputs.Text("txtY"), inputs.Text("txtZ"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind              caption                                left  top   width height tab look               font                      align          container buddy
    {"txtY",         Kind::TextBox,    "",                                    4680, 3720,  855,  285,  4, Look::InputBox,    fonts::kArial},
    {"txtX",         Kind::TextBox,    "",                                    4680, 3000,  855,  285,  3, Look::InputBox,    fonts::kArial},
    {"txtZ",         Kind::TextBox,    "",                                    4680, 4560,  855,  285,  2, Look::InputBox,    fonts::kArial},
    {"cmdClose",     Kind::PushButton, "Close",                                240, 6960,  855,  270,  1, Look::Button,      fonts::kArial},
    {"cmdCalculate", Kind::PushButton, "Calculate",                           1440, 5880, 1095,  375,  0, Look::Button,      fonts::kArial},
    {"Label4",       Kind::Label,      "Total Damage Done-Throwing",          1560, 2280, 4095,  375, 10, Look::Subtitle,    fonts::kSubtitleCentred,  Align::Centre},
    {"Label3",       Kind::Label,      kProgramTitle,                         1560, 1680, 4095,  495,  9, Look::Title,       fonts::kTitleCentred,     Align::Centre},
    {"Label2",       Kind::Label,      "Please Enter Weapon Minimum Damage",  1440, 3600, 2535,  735,  8, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtY"},
    {"Label1",       Kind::Label,      "Please Enter Your Dexterity",         1440, 3000, 3135,  375,  7, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtX"},
    {"Label5",       Kind::Label,      "Please Enter Weapon Maximum Damage",  1440, 4440, 2535,  735,  6, Look::Prompt,      fonts::kArial,            Align::Left,   {},       "txtZ"},
    {"lblResult",    Kind::Label,      "",                                    3120, 5880, 2415, 1095,  5, Look::ResultLabel, fonts::kArial},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kThrowingDamage =
    CalculatorEntry(TitledWindowSpec("TotalDamage1", 6015, 7335), kControls,
                    {&kMeleeDamage, "Command1"}, "cmdCalculate", "cmdClose", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
