#pragma once

// Window geometry is laid out in twips; Qt works in device-independent pixels,
// so one conversion (15 twips to the pixel at 96 dpi) keeps HiDPI scaling in Qt's hands.

namespace grimhollow {

inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips) {
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}

} // namespace grimhollow
