#include "platform/Platform.h"

#include <array>
#include <windows.h>

namespace grimhollow::platform {

namespace {

// Windows has the real faces; the stand-ins serve where a trimmed system lacks them.
constexpr std::array<const char*, 2> kArialFamilies{"Arial", "Liberation Sans"};
constexpr std::array<const char*, 3> kSansSerifFamilies{"MS Sans Serif", "Microsoft Sans Serif",
                                                        "DejaVu Sans"};

void (*watchdogExpiry)() = nullptr;
HANDLE watchdogTimer = nullptr;

} // namespace

std::span<const char* const> ArialFamilies() {
    return kArialFamilies;
}

std::span<const char* const> SansSerifFamilies() {
    return kSansSerifFamilies;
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

} // namespace grimhollow::platform
