#include "shell/ShellEntries.h"

#include <array>

namespace grimhollow {

namespace {

// The pieces join into one string, so each but the last ends with its own space.
constexpr char kWelcomeText[] =
    "Welcome to Tarnwick's free state of the art program, which has been designed to help you "
    "calculate various important things in Grimhollow. Everything in it is copyright \u00a9 2026 "
    "Tarnwick. Send your questions to tarnwick@example.org. No part of it may be reproduced "
    "without the author's written permission. Click \"Start\" to continue or \"Exit\" to quit.";

// clang-format off
constexpr auto kControls = std::to_array<Control>({
    // name      kind              caption                 left  top   width height tab look            font                       align
    {"Command2", Kind::PushButton, "Exit",                  360, 6840,  735,  255, 3, Look::Button,   fonts::kDialog},
    {"Command1", Kind::PushButton, "Start",                 360, 6480,  735,  255, 2, Look::Button,   fonts::kDialog},
    {"Label3",   Kind::Label,      "WELCOME",              2640, 2280, 1455,  375, 4, Look::Subtitle, fonts::kSubtitleCentred,   Align::Centre},
    {"Label2",   Kind::Label,      kProgramTitle,          1680, 1680, 3615,  495, 1, Look::Title,    fonts::kTitle,             Align::Centre},
    {"Label1",   Kind::Label,      kWelcomeText,           1440, 2760, 4335, 4455, 0, Look::Prompt,   fonts::kWelcomeText},
});
// clang-format on

constexpr Deed kGoOnToMainMenu[] = {{Step::Open, windows::kMainMenu}, {Step::Close}};
constexpr Reaction kReactions[] = {{kStartButton, kGoOnToMainMenu},
                                   {kWelcomeExitButton, kLeaveThroughClosingSplash}};

} // namespace

const WindowEntry kWelcomeWindow{.layout = TitledWindowSpec(windows::kWelcome, 6030, 7320),
                                 .kind = WindowKind::Guide,
                                 .controls = kControls,
                                 .reactions = kReactions};

} // namespace grimhollow
