/*
 * Turns a Look into a palette, a wrapping choice and a result-label test, all read from one
 * constexpr table. StyleOf finds the row by the look's numeric value, so the table must follow the
 * enumeration's order, which is checked at compile time.
 */
#include "shell/SharedLook.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <optional>

namespace grimhollow {

namespace {

// Each look's colours and kind, stated once. A look without a colour keeps the desktop's.
struct LookStyle {
    Look look;
    // Optional because black is a real colour here: an empty value, not zero, means that the
    // desktop's colour stays.
    std::optional<QRgb> text;
    std::optional<QRgb> background;
    enum Kind { Other, Field, Wrapped, Result } kind = Other;
};

// clang-format off
constexpr auto kLooks = std::to_array<LookStyle>({
    // look                      text                        background                kind
    {Look::Plain,               {},                          {}},
    {Look::Title,               colours::kRed,               colours::kButtonText},
    {Look::Subtitle,            colours::kOrange,            colours::kButtonText},
    {Look::Prompt,              colours::kHighlightText,     colours::kButtonText,     LookStyle::Wrapped},
    {Look::InputBox,            colours::kWindowText,        colours::kLightOrange,    LookStyle::Field},
    {Look::ResultLabel,         colours::kButtonText,        colours::kLightOrange,    LookStyle::Result},
    {Look::Button,              {},                          {}},
    {Look::Accent,              colours::kLightBlueViolet,   colours::kButtonText},
    {Look::PointerLine,         colours::kOrange,            colours::kButtonText,     LookStyle::Wrapped},
    {Look::CubeHeading,         colours::kDarkRed,           {}},
    {Look::CubeNote,            colours::kBlue,              {}},
    {Look::CubeResult,          colours::kHighlightText,     colours::kGreyText,       LookStyle::Result},
});
// clang-format on

constexpr bool InLookOrder() {
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        if (kLooks[i].look != static_cast<Look>(i)) {
            return false;
        }
    }
    return true;
}
// The order check alone would still pass if the last row were dropped, so the second half pins the
// end. A look added after CubeResult needs its own row, and its name here.
static_assert(InLookOrder() && kLooks.back().look == Look::CubeResult,
              "one row per look, in the order of the enumeration");

// Look::Prompt has the value 3 and so reads kLooks[3].
const LookStyle& StyleOf(Look look) {
    return kLooks[static_cast<std::size_t>(look)];
}

} // namespace

QPalette PaletteFor(Look look) {
    const LookStyle& style = StyleOf(look);
    // Input boxes draw their text on the base colour; labels on the window colour.
    const bool field = style.kind == LookStyle::Field;
    // Starts from the application's palette, so CubeHeading, which has no background, changes only
    // its text colour.
    QPalette palette = QApplication::palette();
    if (style.text) {
        palette.setColor(QPalette::All, field ? QPalette::Text : QPalette::WindowText,
                         QColor(*style.text));
    }
    if (style.background) {
        palette.setColor(QPalette::All, field ? QPalette::Base : QPalette::Window,
                         QColor(*style.background));
    }
    return palette;
}

bool WrapsText(Look look) {
    const LookStyle::Kind kind = StyleOf(look).kind;
    // Results wrap as well, so a row of kind Result needs no separate wrapping mark.
    return kind == LookStyle::Wrapped || kind == LookStyle::Result;
}

bool IsResultLabel(Look look) {
    return StyleOf(look).kind == LookStyle::Result;
}

} // namespace grimhollow
