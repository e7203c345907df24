#include "platform/Platform.h"

#include <array>
#include <csignal>
#include <unistd.h>

namespace grimhollow::platform {

namespace {

// Metric-compatible stand-ins, shipped with every desktop the package installs on.
constexpr std::array<const char*, 1> kArialNames{"Liberation Sans"};
constexpr std::array<const char*, 1> kSansSerifNames{"DejaVu Sans"};

void (*watchdogExpiry)() = nullptr;
struct sigaction previousAlarm {};

} // namespace

const std::span<const char* const> kArialFamilies = kArialNames;
const std::span<const char* const> kSansSerifFamilies = kSansSerifNames;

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
