#pragma once

// The opening splash (frmSplash) and the closing splash (frmSplash1): one layout, two timers'
// endings. Each timer runs from the window's creation.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"

#include <QTimer>

namespace grimhollow {

class SplashWindow : public ProgramWindow {
public:
    enum class Variant { Opening, Closing };

    explicit SplashWindow(Variant variant);

    QTimer* Timer1() { return &timer1_; }
    // Opening: welcome window, beep, stop, close. Closing: the program ends.
    void Timer1Tick();

private:
    Variant variant_;
    Controls controls_;
    QTimer timer1_;
};

} // namespace grimhollow
