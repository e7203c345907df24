#include "shell/ShellEntries.h"

#include <array>

namespace grimhollow {

namespace {

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name      kind              caption                                                                        left  top   width height tab look           font           align        container buddy
    {"Command8", Kind::PushButton, "GO!",                                                                          360, 2880,  735,  255, 15, Look::Button,   fonts::kArial},
    {"Command7", Kind::PushButton, "EXIT",                                                                        4920, 6840,  855,  315, 12, Look::Button,   fonts::kArial},
    {"Command6", Kind::PushButton, "GO!",                                                                          360, 6000,  735,  255, 11, Look::Button,   fonts::kArial},
    {"Command5", Kind::PushButton, "GO!",                                                                          360, 5280,  735,  270,  9, Look::Button,   fonts::kArial},
    {"Command4", Kind::PushButton, "GO!",                                                                          360, 4800,  735,  270,  7, Look::Button,   fonts::kArial},
    {"Command3", Kind::PushButton, "GO!",                                                                          360, 4320,  735,  270,  5, Look::Button,   fonts::kArial},
    {"Command2", Kind::PushButton, "GO!",                                                                          360, 3840,  735,  270,  3, Look::Button,   fonts::kArial},
    {"Command1", Kind::PushButton, "GO!",                                                                          360, 3360,  735,  270,  1, Look::Button,   fonts::kArial},
    {"Label9",   Kind::Label,      "Check the final damage of a specific weapon",                                 1560, 2880, 4215,  375, 16, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command8"},
    {"Label8",   Kind::Label,      "Main Menu",                                                                   2880, 2160, 1215,  495, 14, Look::Subtitle, fonts::kSubtitle},
    {"Label7",   Kind::Label,      kProgramTitle,                                                                 2160, 1680, 3375,  615, 13, Look::Title,    fonts::kTitle},
    {"Label6",   Kind::Label,      "Check all Horadric Cube formulae",                                            1560, 6000, 4215,  375, 10, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command6"},
    {"Label5",   Kind::Label,      "Check how much experience you lose everytime you die in Nightmare and hill",  1560, 5280, 4215,  615,  8, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command5"},
    {"Label4",   Kind::Label,      "Check for monster experience in multi-player games",                          1560, 4800, 4215,  615,  6, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command4"},
    {"Label3",   Kind::Label,      "Check Mana regenration/second",                                               1560, 4320, 4215,  375,  4, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command3"},
    {"Label2",   Kind::Label,      "Check your attack rating",                                                    1560, 3840, 4215,  375,  2, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command2"},
    {"Label1",   Kind::Label,      "Calculate Monster's Base Experience",                                         1560, 3360, 4095,  375,  0, Look::Prompt,   fonts::kArial,    Align::Left, {},        "Command1"},
});
// clang-format on

// The "GO!" buttons open the windows whose entries name them.
constexpr Reaction kReactions[] = {{kMenuExitButton, kLeaveThroughClosingSplash}};

} // namespace

const WindowEntry kMainMenuWindow{.layout = TitledWindowSpec(windows::kMainMenu, 6015, 7350),
                                  .kind = WindowKind::Guide,
                                  .controls = kControls,
                                  .reactions = kReactions};

} // namespace grimhollow
