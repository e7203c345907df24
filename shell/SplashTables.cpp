#include "shell/ShellEntries.h"

#include <array>

namespace grimhollow {

namespace {

// The copyright and company lines take the size of their captions: their boxes were drawn for a
// narrower face than ours, and the copyright's box would cover the top of the line below it.
// clang-format off
constexpr auto kOpeningSplash = std::to_array<Control>({
    // name               kind         caption                                                                   left  top   width height tab         look         font                  align          container  buddy autoSize
    {"Frame1",            Kind::Frame, "",                                                                        150,   60, 7080, 4050, 0,           Look::Plain, fonts::kArial},
    {"imgLogo",           Kind::Image, "",                                                                        360,  795, 1815, 2385, kNoTabStop,  Look::Plain, fonts::kArial,        Align::Left,   "Frame1"},
    {"lblCopyright",      Kind::Label, "Copyright \u00a9 2026 Tarnwick",                                         4560, 3060, 2415,  255, 4,           Look::Plain, fonts::kArial,        Align::Left,   "Frame1",  {},   true},
    {"lblCompany",        Kind::Label, "Tarnwick's Grimhollow Data Base",                                        4560, 3270, 2415,  255, 3,           Look::Plain, fonts::kArial,        Align::Left,   "Frame1",  {},   true},
    {"lblWarning",        Kind::Label, "Do not reproduce this program without the author's written permission.",  150, 3660, 6855,  195, 2,           Look::Plain, fonts::kArial,        Align::Left,   "Frame1"},
    {"lblVersion",        Kind::Label, "Version 2.0",                                                            5580, 2700, 1275,  285, 5,           Look::Plain, fonts::kArial12Bold,  Align::Right,  "Frame1",  {},   true},
    {"lblPlatform",       Kind::Label, "Windows",                                                                5475, 2340, 1380,  360, 6,           Look::Plain, fonts::kArial15Bold,  Align::Right,  "Frame1",  {},   true},
    {"lblProductName",    Kind::Label, "Grimhollow D.B.",                                                        2520, 1140, 3975,  765, 8,           Look::Plain, fonts::kArial28Bold,  Align::Left,   "Frame1",  {},   true},
    {"lblLicenseTo",      Kind::Label, "Free",                                                                    120,  240, 6855,  255, 1,           Look::Plain, fonts::kArial,        Align::Right,  "Frame1"},
    {"lblCompanyProduct", Kind::Label, "Tarnwick Presents",                                                      2355,  705, 3375,  435, 7,           Look::Plain, fonts::kArial18Bold,  Align::Left,   "Frame1",  {},   true},
});
// clang-format on

// The closing splash differs in one caption and that label's width.
constexpr auto ClosingSplashTable() {
    // The row is found by its name, so its position in the table does not matter. Were the label
    // renamed only in the table above, nothing would match and the closing splash would keep
    // "Tarnwick Presents".
    auto table = kOpeningSplash;
    for (Control& row : table) {
        if (row.name == "lblCompanyProduct") {
            row.caption = "Thanks For Using";
            row.width = 3060;
        }
    }
    return table;
}
constexpr auto kClosingSplash = ClosingSplashTable();

// The empty caption goes with a border that has no title bar. At 15 twips to the pixel the client
// area is 492 by 283 pixels.
constexpr WindowSpec SplashLayout(std::string_view name) {
    return {name, "", kSplashWidth, kSplashHeight, Border::DialogFrame, false};
}

constexpr WindowSpec OpeningSplashLayout() {
    WindowSpec layout = SplashLayout(windows::kOpeningSplash);
    // 2205 and 1800 twips put the client area's corner at 147, 120 pixels; the closing splash
    // leaves this unset and is centred.
    layout.clientTopLeft = TwipPoint{2205, 1800};
    return layout;
}

// Each splash's timer runs six seconds from the window's creation.
constexpr WindowTimer kTimer1{"Timer1", 6000};
constexpr Deed kGoOnToWelcome[] = {{Step::Open, windows::kWelcome}, {Step::Beep}, {Step::Close}};
constexpr Reaction kOpeningReactions[] = {{kTimer1.name, kGoOnToWelcome}};
constexpr Deed kEnd[] = {{Step::EndProgram}};
constexpr Reaction kClosingReactions[] = {{kTimer1.name, kEnd}};

} // namespace

const WindowEntry kOpeningSplashWindow{.layout = OpeningSplashLayout(),
                                       .kind = WindowKind::Splash,
                                       .controls = kOpeningSplash,
                                       .reactions = kOpeningReactions,
                                       .timer = kTimer1};
const WindowEntry kClosingSplashWindow{.layout = SplashLayout(windows::kClosingSplash),
                                       .kind = WindowKind::Splash,
                                       .controls = kClosingSplash,
                                       .reactions = kClosingReactions,
                                       .timer = kTimer1};

} // namespace grimhollow
