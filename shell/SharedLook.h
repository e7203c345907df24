#pragma once

// The look the program's windows share: the colours each kind of element stands for. Windows
// refer to looks by name; no window sets a colour of its own.

#include "shell/Look.h"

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

QPalette PaletteFor(Look look);
bool WrapsText(Look look);
// A result label has a sunken border and is described as "Result" to assistive technology.
bool IsResultLabel(Look look);

} // namespace grimhollow
