#include "platform/Platform.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <string_view>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace grimhollow::platform {

namespace {

// Metric-compatible stand-ins, shipped with every desktop the package installs on.
constexpr auto kArialNames = std::to_array<const char*>({"Liberation Sans"});
constexpr auto kSansSerifNames = std::to_array<const char*>({"DejaVu Sans"});

// A signal handler takes no context of its own, so it finds the callback here; ArmWatchdog sets it
// before starting the alarm.
void (*watchdogExpiry)() = nullptr;
struct sigaction previousAlarm {};

std::jthread fontSetUp;

} // namespace

const std::span<const char* const> kArialFamilies = kArialNames;
const std::span<const char* const> kSansSerifFamilies = kSansSerifNames;

namespace {

std::string_view Variable(Environment environment, const char* name) {
    const char* value = environment(name);
    return value ? value : "";
}

// XDG_CURRENT_DESKTOP lists the desktop's names, most specific first: "ubuntu:GNOME".
bool Lists(std::string_view names, std::string_view wanted) {
    while (!names.empty()) {
        // Whole names are compared: for "ubuntu:GNOME", end is 6, 7 characters go, and "GNOME" is
        // compared next.
        const std::size_t end = std::min(names.find(':'), names.size());
        if (names.substr(0, end) == wanted) {
            return true;
        }
        names.remove_prefix(std::min(end + 1, names.size()));
    }
    return false;
}

} // namespace

const char* ChosenWindowSystem(Environment environment) {
    const bool onWayland = Variable(environment, "XDG_SESSION_TYPE") == "wayland" ||
                           !Variable(environment, "WAYLAND_DISPLAY").empty();
    const bool onGnome = Lists(Variable(environment, "XDG_CURRENT_DESKTOP"), "GNOME");
    const bool withXWayland = !Variable(environment, "DISPLAY").empty();
    const bool chosen = !Variable(environment, "QT_QPA_PLATFORM").empty();
    return !chosen && onWayland && onGnome && withXWayland ? "xcb" : nullptr;
}

void ChooseWindowSystem() {
    if (const char* chosen =
            ChosenWindowSystem([](const char* name) -> const char* { return std::getenv(name); })) {
        // Overwrites, because a variable that is set but empty counts as no choice.
        setenv("QT_QPA_PLATFORM", chosen, 1);
    }
}

// The window managers offer no resize or maximise for a window whose least and greatest sizes
// are the same, which Qt tells them.
Qt::WindowFlags FixedFrameFlags() {
    return {};
}

void KeepFixedSize(void*) {
}

void ArmWatchdog(unsigned seconds, void (*onExpiry)()) {
    watchdogExpiry = onExpiry;
    struct sigaction watchdog {};
    watchdog.sa_handler = [](int) { watchdogExpiry(); };
    sigaction(SIGALRM, &watchdog, &previousAlarm);
    alarm(seconds);
}

void DisarmWatchdog() {
    // Cancelled before the old handler returns, as a late SIGALRM would by default end the
    // process.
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
            // The thread leaves the locale before freeing it; freeing one still in use is
            // undefined.
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(plain);
        });
    } catch (const std::system_error&) {
        // The thread never started, so nothing else frees the locale.
        freelocale(plain);
    }
}

void AwaitFontSetUp() {
    if (fontSetUp.joinable()) {
        fontSetUp.join();
    }
}

} // namespace grimhollow::platform
