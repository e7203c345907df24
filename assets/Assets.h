#pragma once

// Resource paths of the program's pictures and of its decorative face. Linking grimhollow_assets
// registers the resources; no call is needed.

namespace grimhollow {

// 402 x 490 progressive JPEG behind the welcome window, the main menu and the calculators.
extern const char kBackgroundPicture[];
// 105 x 140 GIF89a box shot on both splash windows.
extern const char kSplashLogo[];
extern const char kIcon16[];
extern const char kIcon32[];
// Yanone Kaffeesatz Bold, the condensed face of the decorative titles and the welcome text.
extern const char kDecorativeFont[];

} // namespace grimhollow
