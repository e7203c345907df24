#pragma once

// The look the program's windows share: fonts, colours and the kinds of element a
// control table can name. Windows refer to these by name; no window sets a colour
// or a font of its own.

#include <QColor>
#include <QFont>
#include <QPixmap>

class QApplication;
class QWidget;

namespace grimhollow {

enum class Face { Arial, MsSansSerif, Decorative };

struct FontSpec {
    Face face;
    double points;
    bool bold = false;
};

namespace fonts {
inline constexpr FontSpec kDialog{Face::MsSansSerif, 8.25};
inline constexpr FontSpec kArial{Face::Arial, 8.25};
inline constexpr FontSpec kArial12Bold{Face::Arial, 12, true};
inline constexpr FontSpec kArial15Bold{Face::Arial, 15.75, true};
inline constexpr FontSpec kArial18Bold{Face::Arial, 18, true};
// The splash's product name: its 32.25 pt caption would overflow the splash's frame, so it is
// set at the largest size at which all of it shows.
inline constexpr FontSpec kArial28Bold{Face::Arial, 28.5, true};
inline constexpr FontSpec kTitle{Face::Decorative, 24};
inline constexpr FontSpec kTitleCentred{Face::Decorative, 23.25};
inline constexpr FontSpec kSubtitle{Face::Decorative, 18};
inline constexpr FontSpec kSubtitleCentred{Face::Decorative, 15};
inline constexpr FontSpec kWelcomeText{Face::Decorative, 14.25};
inline constexpr FontSpec kArial36Bold{Face::Arial, 36, true};
inline constexpr FontSpec kDialog16{Face::MsSansSerif, 16.5};
} // namespace fonts

// Fixed RGB colours, and the desktop colour roles with their standard-scheme values.
namespace colours {
inline constexpr QRgb kRed = qRgb(255, 0, 0);
inline constexpr QRgb kOrange = qRgb(255, 128, 0);
inline constexpr QRgb kLightOrange = qRgb(255, 192, 128);
inline constexpr QRgb kLightBlueViolet = qRgb(192, 192, 255);
inline constexpr QRgb kButtonText = qRgb(0, 0, 0);
inline constexpr QRgb kHighlightText = qRgb(255, 255, 255);
inline constexpr QRgb kWindowText = qRgb(0, 0, 0);
inline constexpr QRgb kMenuText = qRgb(0, 0, 0);
inline constexpr QRgb kWindowFrame = qRgb(0, 0, 0);
inline constexpr QRgb kGreyText = qRgb(128, 128, 128);
inline constexpr QRgb kButtonFace = qRgb(240, 240, 240);
inline constexpr QRgb kBlue = qRgb(0, 0, 255);
inline constexpr QRgb kDarkRed = qRgb(128, 0, 0);
} // namespace colours

// What a control is in the shared look; decides its colours, border and wrapping.
enum class Look {
    Plain,       // toolkit defaults: button-face background, button text
    Title,       // red on black
    Subtitle,    // orange on black
    Prompt,      // white on black, wrapped
    InputBox,    // window text on light orange, sunken
    ResultLabel, // button text on light orange, sunken border, wrapped
    Button,      // standard push button
    // Single controls that depart from their element's colours:
    PromptOnWindowText,  // prompt whose background is the window-text colour
    InputBoxBlackText,   // input box with fixed black text
    InputBoxFrameText,   // input box whose text has the window-frame colour
    Accent,              // light blue-violet on black
    ResultLabelMenuText, // result label whose text has the menu-text colour
    PointerLine,         // orange on black, wrapped: a line that points elsewhere
    // The Horadric Cube window's own look, on the plain button face:
    CubeHeading, // dark red
    CubeNote,    // blue: the credit line and the "+" signs
    CubeResult,  // highlight text on the grey-text colour, bordered, wrapped
};

QFont MakeFont(const FontSpec& named);
QPalette PaletteFor(Look look);
bool WrapsText(Look look);
// A result label has a sunken border and is described as "Result" to assistive technology.
bool IsResultLabel(Look look);

// Style, palette, bundled font and icon for the whole program; called once before any window.
void ApplySharedLook(QApplication& application);

QPixmap BackgroundPicture();
QPixmap SplashLogo();

} // namespace grimhollow
