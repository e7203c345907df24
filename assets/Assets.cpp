/*
 * Defines the Qt resource paths; the header's extern declarations give these const arrays external
 * linkage.
 */
#include "assets/Assets.h"

namespace grimhollow {

const char kBackgroundPicture[] = ":/background.jpg";
const char kSplashLogo[] = ":/splash-logo.gif";
const char kIcon16[] = ":/icon-16.png";
const char kIcon32[] = ":/icon-32.png";
const char kDecorativeFont[] = ":/fonts/YanoneKaffeesatz-Bold.otf";

} // namespace grimhollow
