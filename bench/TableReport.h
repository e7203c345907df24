#pragma once

// Every benchmark program prints its rows into the one table the benchmark command shows.

#include <cstdio>
#include <string>

namespace grimhollow::bench {

struct Row {
    std::string measure;
    double value;
    std::string unit;
    std::string baseline; // what the value is set beside; empty for none
    double baselineValue = 0;
    double goal = 0; // the largest ratio, or value, that meets the goal; 0 for none
    bool goalIsRatio = true;
};

inline void PrintRow(const Row& row) {
    char value[32];
    std::snprintf(value, sizeof value, "%.1f %s", row.value, row.unit.c_str());
    char baseline[64] = "";
    char ratio[16] = "";
    if (!row.baseline.empty()) {
        std::snprintf(baseline, sizeof baseline, "%.1f %s", row.baselineValue, row.unit.c_str());
        std::snprintf(ratio, sizeof ratio, "%.2f", row.value / row.baselineValue);
    }
    char goal[24] = "";
    const char* met = "";
    if (row.goal > 0) {
        const double measured = row.goalIsRatio ? row.value / row.baselineValue : row.value;
        std::snprintf(goal, sizeof goal, row.goalIsRatio ? "<= %.2fx" : "< %.0f %s", row.goal,
                      row.unit.c_str());
        met = measured <= row.goal ? "met" : "MISSED";
    }
    std::printf("| %-50s | %14s | %-22s | %14s | %6s | %-9s | %-6s |\n", row.measure.c_str(), value,
                row.baseline.c_str(), baseline, ratio, goal, met);
    std::fflush(stdout);
}

} // namespace grimhollow::bench
