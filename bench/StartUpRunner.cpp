// Starts the program's start-up probe, the bare window and the bare window with one line of text
// in turn, each from exec until its first window has painted, and prints each one's median and
// spread, the program's ratios to both and its peak resident set.
// Usage: grimhollow-bench-start-up-runner <runs> <program probe> <bare window>

#include "bench/TableReport.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace grimhollow::bench {

namespace {

struct Sample {
    double milliseconds;
    double peakKilobytes;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

struct Program {
    const char* path;
    const char* argument; // or null
};

Sample RunOnce(const Program& program) {
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const long long started = MonotonicNanoseconds();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        execl(program.path, program.path, program.argument, static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[256];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    long long painted = 0;
    long peak = 0;
    if (std::sscanf(text.c_str(), "painted %lld %ld", &painted, &peak) != 2 || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its first paint: %s\n", program.path, text.c_str());
        std::exit(1);
    }
    return {static_cast<double>(painted - started) / 1e6, static_cast<double>(peak)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string Range(const std::vector<double>& values, const char* format) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    char text[64];
    std::snprintf(text, sizeof text, format, *least, *most);
    return text;
}

// The spread of the program's ratio to a reference over the runs, each run's pair measured
// back to back under the same load.
std::string PairRatios(const std::vector<double>& program, const std::vector<double>& reference) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < program.size(); ++i) {
        ratios.push_back(program[i] / reference[i]);
    }
    return Range(ratios, "pairs %.2f-%.2f");
}

} // namespace

} // namespace grimhollow::bench

int main(int argc, char* argv[]) {
    using namespace grimhollow::bench;
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <runs> <program probe> <bare window>\n", argv[0]);
        return 2;
    }
    const int runs = std::max(1, std::atoi(argv[1]));
    const std::array<Program, 3> programs{
        {{argv[2], nullptr}, {argv[3], nullptr}, {argv[3], "--with-text"}}};
    // One unmeasured start each fills the file and font caches.
    for (const Program& program : programs) {
        RunOnce(program);
    }
    std::array<std::vector<double>, 3> times;
    std::array<std::vector<double>, 3> peaks;
    for (int run = 0; run < runs; ++run) {
        // Rotating which goes first keeps a drift in the machine's load off any one of them.
        for (std::size_t turn = 0; turn < programs.size(); ++turn) {
            const std::size_t which = (static_cast<std::size_t>(run) + turn) % programs.size();
            const Sample sample = RunOnce(programs[which]);
            times[which].push_back(sample.milliseconds);
            peaks[which].push_back(sample.peakKilobytes / 1024);
        }
    }
    const std::string runsText = std::to_string(runs) + " runs";
    const std::array<const char*, 3> names{"program", "bare Qt window", "bare window + 1 label"};
    for (std::size_t which = 0; which < programs.size(); ++which) {
        PrintRow({"start-up " + std::string(names[which]) + ", " + runsText + ", " +
                      Range(times[which], "%.1f-%.1f ms"),
                  Median(times[which]), "ms", ""});
    }
    PrintRow({"start-up: exec to first paint (" + PairRatios(times[0], times[1]) + ")",
              Median(times[0]), "ms", names[1], Median(times[1])});
    PrintRow({"start-up: exec to first paint (" + PairRatios(times[0], times[2]) + ")",
              Median(times[0]), "ms", names[2], Median(times[2]), 1.10});
    PrintRow({"start-up: peak RSS at first paint (" + Range(peaks[0], "%.1f-%.1f MiB") + ")",
              Median(peaks[0]), "MiB", names[1], Median(peaks[1]), 1.15});
    PrintRow({"start-up: peak RSS at first paint, " + runsText, Median(peaks[0]), "MiB", names[2],
              Median(peaks[2])});
    return 0;
}
