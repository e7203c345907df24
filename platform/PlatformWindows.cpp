#include "platform/Platform.h"

#include <array>
#include <windows.h>

namespace grimhollow::platform {

namespace {

// Windows has the real faces; the stand-ins serve where a trimmed system lacks them.
constexpr auto kArialNames = std::to_array<const char*>({"Arial", "Liberation Sans"});
constexpr auto kSansSerifNames =
    std::to_array<const char*>({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans"});

void (*watchdogExpiry)() = nullptr;
HANDLE watchdogTimer = nullptr;

} // namespace

const std::span<const char* const> kArialFamilies = kArialNames;
const std::span<const char* const> kSansSerifFamilies = kSansSerifNames;

// Windows has one window system.
const char* ChosenWindowSystem(Environment) {
    return nullptr;
}

void ChooseWindowSystem() {
}

// A dialog's fixed frame: the window's caption and system menu without WS_THICKFRAME, whose
// absence also tells Wine to give the X11 window manager a fixed size.
Qt::WindowFlags FixedFrameFlags() {
    return Qt::MSWindowsFixedSizeDialogHint;
}

// A maximise (which no title bar here offers, but ShowWindow or a shortcut set to start
// maximised can still ask for) is held at the window's own size and place: Wine fills the screen
// whatever greatest size Qt gives, and Qt gives a frameless window the screen as its maximised
// size. A move alone, as a drag, goes through.
void KeepFixedSize(void* message) {
    const auto* msg = static_cast<const MSG*>(message);
    if (msg->message != WM_WINDOWPOSCHANGING || !IsZoomed(msg->hwnd)) {
        return;
    }
    auto* change = reinterpret_cast<WINDOWPOS*>(msg->lParam);
    RECT window{};
    if ((change->flags & SWP_NOSIZE) || !GetWindowRect(msg->hwnd, &window)) {
        return;
    }
    if (change->cx != window.right - window.left || change->cy != window.bottom - window.top) {
        change->flags |= SWP_NOSIZE | SWP_NOMOVE;
    }
}

void ArmWatchdog(unsigned seconds, void (*onExpiry)()) {
    watchdogExpiry = onExpiry;
    CreateTimerQueueTimer(
        &watchdogTimer, nullptr, [](void*, BOOLEAN) { watchdogExpiry(); }, nullptr, seconds * 1000,
        0, WT_EXECUTEONLYONCE);
}

void DisarmWatchdog() {
    // Waits for a callback already running, so none fires after this returns.
    DeleteTimerQueueTimer(nullptr, watchdogTimer, INVALID_HANDLE_VALUE);
    watchdogTimer = nullptr;
}

// Qt reads the system's fonts through the system itself here, with no configuration to load.
void BeginFontSetUp() {
}

void AwaitFontSetUp() {
}

} // namespace grimhollow::platform
