#pragma once

// The start-up benchmark's hook: when the first window has painted, the process prints the
// moment (CLOCK_MONOTONIC, ns) and its peak resident set (kB), then ends at once.

class QApplication;

namespace grimhollow::bench {

void ReportFirstPaint(QApplication& application);

} // namespace grimhollow::bench
