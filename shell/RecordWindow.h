#pragma once

// A window as its entry in the window record states it: the control table built, each button
// wired to what the record says it does, each choice of an option button enabling what the entry
// says, and its timer started with the window. The splashes add their logo.

#include "shell/ControlTable.h"
#include "shell/ProgramWindow.h"
#include "shell/WindowEntry.h"

#include <QTimer>
#include <string_view>

namespace grimhollow {

class RecordWindow : public ProgramWindow {
public:
    explicit RecordWindow(const WindowEntry& entry);

    // Runs what that button or timer of the window does, step by step.
    void React(std::string_view control);

    // The entry's timer; idle where the entry has none.
    QTimer* Timer() { return &timer_; }
    // The timer ticks once: it stops, then does what the record says.
    void TimerTick();

    // An option button chosen, however it came to be: by click, key or assistive technology.
    void OptionToggled(std::string_view option, bool checked);

protected:
    const Controls& Widgets() const { return controls_; }

private:
    const WindowEntry& entry_;
    Controls controls_;
    QTimer timer_;
};

} // namespace grimhollow
