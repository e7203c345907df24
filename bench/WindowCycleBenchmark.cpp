// Memory over long use: each calculator window and the Horadric Cube window opened, painted and
// closed 10,000 times in one process, as a player who keeps a session open all day would. The
// resident set after the first 1,000 cycles is set beside the one after all of them. Run on the
// offscreen platform, which paints a window as it is shown, without the X server's round trips.

#include "app/StartUp.h"
#include "bench/ProcessStatus.h"
#include "bench/TableReport.h"
#include "shell/SharedStyle.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"

#include <QApplication>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow::bench {

namespace {

constexpr int kWarmCycles = 1'000;
constexpr int kCycles = 10'000;

// The windows that answer: each calculator window and the Horadric Cube window.
std::vector<std::string_view> AnsweringWindows() {
    std::vector<std::string_view> names;
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        if (entry->answer) {
            names.push_back(entry->Name());
        }
    }
    return names;
}

double ResidentMebibytes() {
    return static_cast<double>(StatusKilobytes("VmRSS:")) / 1024;
}

void Cycle(std::string_view name) {
    QWidget* window = OpenWindow(name);
    if (!window) {
        std::fprintf(stderr, "%.*s is not a window\n", static_cast<int>(name.size()), name.data());
        std::exit(1);
    }
    // Shown and painted, as every window a player opens is.
    QCoreApplication::processEvents();
    CloseWindow(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The cycles after the first 1,000 of one window, each window having had its first 1,000.
void Measure(std::string_view name) {
    const double before = ResidentMebibytes();
    const auto start = std::chrono::steady_clock::now();
    for (int cycle = kWarmCycles; cycle < kCycles; ++cycle) {
        Cycle(name);
    }
    const auto end = std::chrono::steady_clock::now();
    const std::string window(name);
    const double cycleMs =
        std::chrono::duration<double, std::milli>(end - start).count() / (kCycles - kWarmCycles);
    PrintRow({"open, paint, close " + window + " (mean)", cycleMs, "ms", ""});
    Row growth{"RSS growth " + window + ", 1,000 to 10,000 cycles", ResidentMebibytes() - before,
               "MiB", ""};
    growth.goal = 1;
    growth.goalIsRatio = false;
    PrintRow(growth);
}

QtMessageHandler defaultHandler = nullptr;

// Offscreen windows have no stacking order, and every opening would say so.
void QuietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        defaultHandler(type, context, message);
    }
}

} // namespace

} // namespace grimhollow::bench

int main(int argc, char* argv[]) {
    using namespace grimhollow;
    bench::defaultHandler = qInstallMessageHandler(&bench::QuietAboutRaise);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySharedLook(application);
    RegisterProgramWindows();
    // The last window closing would end the program; here the benchmark decides that.
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    // Every window's first 1,000 cycles fill the caches it will ever need.
    const std::vector<std::string_view> windows = bench::AnsweringWindows();
    for (std::string_view window : windows) {
        for (int cycle = 0; cycle < bench::kWarmCycles; ++cycle) {
            bench::Cycle(window);
        }
    }
    const double afterWarm = bench::ResidentMebibytes();
    for (std::string_view window : windows) {
        bench::Measure(window);
    }
    bench::Row total{"RSS growth, all windows, 1,000 to 10,000 cycles each",
                     bench::ResidentMebibytes() - afterWarm, "MiB", ""};
    total.goal = 1;
    total.goalIsRatio = false;
    bench::PrintRow(total);
    return 0;
}
