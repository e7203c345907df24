#include "app/GuardedStartUp.h"

#include "app/StartUp.h"
#include "platform/Platform.h"

#include <QString>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>
#include <unistd.h>

namespace grimhollow {

namespace {

// Start-up takes well under a second, under the sanitizers too; this bounds only the waits in
// Qt that never end and that no message announces: an X server that accepts the connection
// and never answers, or the X connection's tear-down after it failed for lack of memory.
constexpr unsigned kWatchdogSeconds = 10;

// Qt's own threads log too, so the message handler reads these while start-up goes on.
std::atomic<QtMessageHandler> previousMessageHandler{nullptr};
std::atomic<bool> startingPlatform{false};
std::terminate_handler previousTerminate = nullptr;
char watchdogReason[64];

// Safe inside a signal handler and on the watchdog's thread: write and _Exit only.
void WriteError(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDERR_FILENO, text.data(), text.size());
        if (written <= 0) {
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

[[noreturn]] void CannotStart(std::string_view reason) {
    WriteError("grimhollow-db: cannot start: ");
    WriteError(reason);
    WriteError("\n");
    std::_Exit(1);
}

void OnStartUpMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    previousMessageHandler.load()(type, context, message);
    // Qt has just said why no platform could start (no display, no plugin); the abort that
    // would follow reads as a crash.
    if (type == QtFatalMsg && startingPlatform.load()) {
        std::_Exit(1);
    }
    // Qt only warns when it cannot create a thread, and its session-bus set-up then waits for
    // that thread for ever: end at once, with the reason, rather than at the watchdog.
    if (message.startsWith(QLatin1String("QThread::start: Thread creation error"))) {
        CannotStart("the system could not create a thread");
    }
}

// Nothing catches during start-up, so an exception ends here, before any unwinding through Qt.
void OnStartUpTerminate() {
    if (const std::exception_ptr exception = std::current_exception()) {
        try {
            std::rethrow_exception(exception);
        } catch (const std::bad_alloc&) {
            CannotStart("out of memory");
        } catch (...) {
        }
    }
    previousTerminate();
}

// Everything start-up ends on instead of hanging or aborting, from the first Qt call until the
// first window is shown, and nothing of it afterwards.
class StartUpGuard {
public:
    StartUpGuard() {
        previousMessageHandler = qInstallMessageHandler(OnStartUpMessage);
        previousTerminate = std::set_terminate(OnStartUpTerminate);
        std::snprintf(watchdogReason, sizeof watchdogReason, "no window after %u s",
                      kWatchdogSeconds);
        platform::ArmWatchdog(kWatchdogSeconds, [] { CannotStart(watchdogReason); });
    }
    ~StartUpGuard() {
        platform::DisarmWatchdog();
        std::set_terminate(previousTerminate);
        qInstallMessageHandler(previousMessageHandler);
    }
    StartUpGuard(const StartUpGuard&) = delete;
    StartUpGuard& operator=(const StartUpGuard&) = delete;
};

} // namespace

std::unique_ptr<QApplication> StartGuarded(int& argc, char** argv) {
    const StartUpGuard guard;
    BeginStartUp();
    startingPlatform = true;
    auto application = std::make_unique<QApplication>(argc, argv);
    startingPlatform = false;
    StartProgram(*application);
    return application;
}

} // namespace grimhollow
