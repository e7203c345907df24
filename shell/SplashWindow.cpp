/*
 * Shows one of the two splash windows for six seconds, then either goes on to the welcome window
 * or ends the program, as the variant decides.
 */
#include "shell/SplashWindow.h"

#include "shell/Pictures.h"
#include "shell/ShellEntries.h"
#include "shell/WindowNames.h"
#include "shell/WindowOperations.h"

#include <QLabel>

namespace grimhollow {

namespace {

constexpr int kTimerInterval = 6000; // ms

const WindowEntry& EntryOf(SplashWindow::Variant variant) {
    return variant == SplashWindow::Variant::Opening ? kOpeningSplashWindow : kClosingSplashWindow;
}

} // namespace

SplashWindow::SplashWindow(Variant variant)
    : ProgramWindow(EntryOf(variant).layout), variant_(variant),
      controls_(BuildControls(Client(), EntryOf(variant).controls)) {
    controls_.Get<QLabel>("imgLogo")->setPixmap(SplashLogo());
    // Qt's default coarse timer may tick up to 5 % early; the splash lasts the full six seconds.
    timer1_.setTimerType(Qt::PreciseTimer);
    timer1_.setInterval(kTimerInterval);
    connect(&timer1_, &QTimer::timeout, this, &SplashWindow::Timer1Tick);
    timer1_.start();
}

void SplashWindow::Timer1Tick() {
    if (variant_ == Variant::Closing) {
        // Hides this splash too and queues its deletion.
        EndProgram();
        return;
    }
    // The timer repeats until stopped, and ReplaceWindow may return with this window still open
    // until the welcome window has drawn.
    timer1_.stop();
    ReplaceWindow(this, windows::kWelcome);
    Beep();
}

} // namespace grimhollow
