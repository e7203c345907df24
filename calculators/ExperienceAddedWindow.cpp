#include "calculators/CalculatorEntries.h"
#include "calculators/ExperienceAdded.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

// A count outside 1 to 8 gives no sentence, so the label keeps the last one.
std::optional<std::string> Answer(const AnswerInputs& inputs) {
    // lblX is a text box despite its prefix. The text 2 picks the second row, with the multiplier
    // 1.667, while 9 gives no sentence.
    return ExperienceAddedAnswer(inputs.Text("lblX"));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name       kind              caption                                           left  top   width height tab look                      font             align        container buddy
    {"cmdGo",     Kind::PushButton, "Calculate",                                      1560, 6000, 1215,  375, 6, Look::Button,             fonts::kArial},
    {"cmdStop",   Kind::PushButton, "Close",                                           240, 6840,  855,  255, 5, Look::Button,             fonts::kArial},
    {"lblX",      Kind::TextBox,    "",                                               4560, 3480, 1095,  285, 2, Look::InputBox,           fonts::kArial},
    {"Label1",    Kind::Label,      "Please Enter The Number of Players in The Game", 1440, 3360, 2175,  735, 4, Look::Prompt,             fonts::kArial,   Align::Left, {},       "lblX"},
    {"lblResult", Kind::Label,      "",                                               3600, 6120, 2055,  975, 3, Look::ResultLabel,        fonts::kArial},
    {"Label7",    Kind::Label,      kProgramTitle,                                    2280, 1800, 3375,  615, 1, Look::Title,              fonts::kTitle},
    {"Label8",    Kind::Label,      "Experience Added",                               2640, 2400, 2295,  495, 0, Look::Subtitle,           fonts::kSubtitle},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kExperienceAdded =
    CalculatorEntry(TitledWindowSpec("ExperienceAdded", 6030, 7350), kControls,
                    {&kMainMenuWindow, "Command4"}, "cmdGo", "cmdStop", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
