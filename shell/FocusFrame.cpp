#include "shell/FocusFrame.h"

#include <QColor>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cmath>

namespace grimhollow {

namespace {

// The share of light a colour gives off, as the contrast ratio counts it (sRGB, 0 to 1).
double RelativeLuminance(const QColor& colour) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor FocusFrameColour(const QColor& highlight, const QColor& background) {
    // White or black stands out at least 4.58:1 against any colour, so the walk ends in time.
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor end =
        ContrastRatio(white, background) >= ContrastRatio(black, background) ? white : black;
    constexpr int kSteps = 20;
    for (int step = 0; step < kSteps; ++step) {
        const QColor colour = Mix(highlight, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(colour, background) >= kFocusFrameContrast) {
            return colour;
        }
    }
    return end;
}

void DrawFocusFrame(const QStyleOption& option, QPainter& painter, const QWidget* widget) {
    // A push button's frame lies on the button's face, an option button's around its caption on
    // the window.
    const QPalette::ColorRole ground =
        qobject_cast<const QPushButton*>(widget) ? QPalette::Button : QPalette::Window;
    const QColor colour =
        FocusFrameColour(option.palette.color(QPalette::Highlight), option.palette.color(ground));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

} // namespace grimhollow
