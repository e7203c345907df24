#include "calculators/CalculatorEntries.h"
#include "calculators/ExperienceLoss.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"

#include <array>

namespace grimhollow {

namespace {

// Reduces the two option buttons to one Difficulty. Nightmare is tested first, so it would win if
// both read as checked.
Difficulty SelectedDifficulty(const AnswerInputs& inputs) {
    if (inputs.IsChecked("optNightmare")) {
        return Difficulty::Nightmare;
    }
    if (inputs.IsChecked("optHell")) {
        return Difficulty::Hell;
    }
    // Reached when neither button is checked, as before the player's first choice.
    // ExperienceLossAnswer then returns its request to choose a level, but only after both texts
    // have been read as numbers.
    return Difficulty::None;
}

// The starting experience goes first and the next level's second; swapped, the loss would come out
// negative. From 17,270,791 to 19,235,252 the difference is 1,964,461, so Nightmare at 0.05 gives
// 98,223.05, cut to 98,223, and Hell at 0.1 gives 196,446.1, cut to 196,446.
std::optional<std::string> Answer(const AnswerInputs& inputs) {
    return ExperienceLossAnswer(inputs.Text("lblX"), inputs.Text("lblY"),
                                SelectedDifficulty(inputs));
}

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name          kind                caption                                                                                                 left  top   width height tab look                      font                 align        container buddy
    {"cmdCalculate", Kind::PushButton,   "Calculate My Loss",                                                                                    1560, 6480, 1575,  375, 13, Look::Button,             fonts::kArial},
    {"cmdExit",      Kind::PushButton,   "Close",                                                                                                 360, 6960,  735,  255, 12, Look::Button,             fonts::kArial},
    {"lblX",         Kind::TextBox,      "17,270,791",                                                                                           4440, 4680, 1215,  285,  6, Look::InputBox,           fonts::kArial},
    {"lblY",         Kind::TextBox,      "19,235,252",                                                                                           4440, 5760, 1215,  285,  5, Look::InputBox,           fonts::kArial},
    {"optNightmare", Kind::OptionButton, "Nightmare",                                                                                            2280, 3480, 1815,  255,  3, Look::Prompt,             fonts::kWelcomeText},
    {"optHell",      Kind::OptionButton, "Hell",                                                                                                 4320, 3480, 1215,  255,  2, Look::Prompt,             fonts::kWelcomeText},
    {"Label5",       Kind::Label,        "Levels are available at www.example.org/levels",                                                       3720, 5040, 2055,  615, 11, Look::PointerLine,        fonts::kArial},
    {"Label4",       Kind::Label,        "Fill The Following",                                                                                   1560, 3960, 3375,  495, 10, Look::Accent,             fonts::kWelcomeText},
    {"Label3",       Kind::Label,        "Please Enter Your Character Level's Starting Experience. (Ex: Level 40 character start at 17,270,791", 1560, 4440, 2655,  975,  9, Look::Prompt,             fonts::kArial,       Align::Left, {},       "lblX"},
    {"Label2",       Kind::Label,        "Please Enter The Experience For The Next Level. (Ex: Level 41 is 19,235,252)",                         1560, 5520, 2175,  975,  8, Look::Prompt,             fonts::kArial,       Align::Left, {},       "lblY"},
    {"lblResult",    Kind::Label,        "",                                                                                                     4080, 6360, 1575,  735,  7, Look::ResultLabel,        fonts::kArial},
    {"Label1",       Kind::Label,        "Choose a difficulty level",                                                                            1560, 3000, 3375,  495,  4, Look::Accent,             fonts::kWelcomeText, Align::Left, {},       "optHell"},
    {"Label8",       Kind::Label,        "Experience Loss",                                                                                      2760, 2400, 2055,  495,  1, Look::Subtitle,           fonts::kSubtitle},
    {"Label7",       Kind::Label,        kProgramTitle,                                                                                          2400, 1800, 3375,  615,  0, Look::Title,              fonts::kTitle},
});
// clang-format on

} // namespace

namespace calculators {

extern const WindowEntry kExperienceLoss =
    CalculatorEntry(TitledWindowSpec("ExperienceLoss", 6015, 7335), kControls,
                    {&kMainMenuWindow, "Command5"}, "cmdCalculate", "cmdExit", "lblResult", Answer);

} // namespace calculators

} // namespace grimhollow
