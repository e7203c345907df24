#include "platform/Platform.h"

#include <array>
#include <csignal>
#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace grimhollow::platform {

namespace {

// Metric-compatible stand-ins, shipped with every desktop the package installs on.
constexpr auto kArialNames = std::to_array<const char*>({"Liberation Sans"});
constexpr auto kSansSerifNames = std::to_array<const char*>({"DejaVu Sans"});

void (*watchdogExpiry)() = nullptr;
struct sigaction previousAlarm {};

std::jthread fontSetUp;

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

// Qt's own FcInit then finds the configuration loaded: fontconfig keeps it for the process.
// The thread reads the configuration's numbers in a locale of its own, as Qt sets the
// process's locale meanwhile.
void BeginFontSetUp() {
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (plain == locale_t{}) {
        return;
    }
    try {
        fontSetUp = std::jthread([plain] {
            uselocale(plain);
            FcInit();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(plain);
        });
    } catch (const std::system_error&) {
        freelocale(plain);
    }
}

void AwaitFontSetUp() {
    if (fontSetUp.joinable()) {
        fontSetUp.join();
    }
}

} // namespace grimhollow::platform
