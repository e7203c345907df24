#pragma once

// The look the program's windows share: the colours and the kinds of element a control table
// can name. Windows refer to these by name; no window sets a colour of its own.

#include <QColor>
#include <QPalette>

namespace grimhollow {

// Fixed RGB colours, and the desktop colour roles with their standard-scheme values.
namespace colours {
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kOrange = qRgb(255, 128, 0);
inline constexpr QRgb kLightOrange = qRgb(255, 192, 128);
inline constexpr QRgb kLightBlueViolet = qRgb(192, 192, 255);
inline constexpr QRgb kButtonText = qRgb(0, 0, 0);
inline constexpr QRgb kHighlightText = qRgb(255, 255, 255);
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);
inline constexpr QRgb kGreyText = qRgb(128, 128, 128);
inline constexpr QRgb kButtonFace = qRgb(240, 240, 240);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
} // namespace colours

// What a control is in the shared look; decides its colours, border and wrapping. The desktop
// roles a few controls name instead (window text, menu text, window frame) have the same
// standard-scheme values as their element's own, so those controls take their element's look.
enum class Look {
    Plain,       // toolkit defaults: button-face background, button text
    Title,       // red on black
    Subtitle,    // orange on black
    Prompt,      // white on black, wrapped
    InputBox,    // window text on light orange, sunken
    ResultLabel, // button text on light orange, sunken border, wrapped
    Button,      // standard push button
    Accent,      // light blue-violet on black
    PointerLine, // orange on black, wrapped: a line that points elsewhere
    // The Horadric Cube window's own look, on the plain button face:
    CubeHeading, // dark red
    CubeNote,    // blue: the credit line and the "+" signs
    CubeResult,  // highlight text on the grey-text colour, bordered, wrapped
};

QPalette PaletteFor(Look look);
bool WrapsText(Look look);
// A result label has a sunken border and is described as "Result" to assistive technology.
bool IsResultLabel(Look look);

} // namespace grimhollow
