#pragma once

// The frame that shows which control has the keyboard focus, from the moment a window opens, so
// that a keyboard player sees where they are before any key is pressed. It is drawn in the
// desktop's highlight colour and must stand out at least 3:1 against what it is drawn on, the
// black field of most windows included: where the highlight alone does not, it is lightened or
// darkened towards the end that stands out more. No colour a window gives its controls changes.

class QColor;
class QPainter;
class QStyleOption;
class QWidget;

namespace grimhollow {

inline constexpr double kFocusFrameContrast = 3.0;

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ContrastRatio(const QColor& first, const QColor& second);

// The highlight, or the nearest colour towards white or black that stands out enough.
QColor FocusFrameColour(const QColor& highlight, const QColor& background);

// The style's focus frame (QStyle::PE_FrameFocusRect).
void DrawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget);

} // namespace grimhollow
