#pragma once

// The opening splash (frmSplash) and the closing splash (frmSplash1): one layout with the logo,
// and a timer from each window's creation whose tick the record states.

#include "shell/RecordWindow.h"

namespace grimhollow {

class SplashWindow : public RecordWindow {
public:
    enum class Variant { Opening, Closing };

    explicit SplashWindow(Variant variant);
};

} // namespace grimhollow
