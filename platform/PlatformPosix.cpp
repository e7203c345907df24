#include "platform/Platform.h"

#include <array>
#include <csignal>
#include <unistd.h>

namespace grimhollow::platform {

namespace {

// Metric-compatible stand-ins, shipped with every desktop the package installs on.
constexpr std::array<const char*, 1> kArialFamilies{"Liberation Sans"};
constexpr std::array<const char*, 1> kSansSerifFamilies{"DejaVu Sans"};

void (*watchdogExpiry)() = nullptr;
struct sigaction previousAlarm {};

} // namespace

std::span<const char* const> ArialFamilies() {
    return kArialFamilies;
}

std::span<const char* const> SansSerifFamilies() {
    return kSansSerifFamilies;
}

void ArmWatchdog(unsigned seconds, void (*onExpiry)()) {
    watchdogExpiry = onExpiry;
    struct sigaction watchdog {};
    watchdog.sa_handler = [](int) { watchdogExpiry(); };
    sigaction(SIGALRM, &watchdog, &previousAlarm);
    alarm(seconds);
}

void DisarmWatchdog() {
    alarm(0);
    sigaction(SIGALRM, &previousAlarm, nullptr);
}

} // namespace grimhollow::platform
