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
