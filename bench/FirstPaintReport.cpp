#include "bench/FirstPaintReport.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace grimhollow::bench {

namespace {

long PeakResidentKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    long kilobytes = -1;
    char line[256];
    while (status && std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kilobytes = std::strtol(line + 6, nullptr, 10);
        }
    }
    if (status) {
        std::fclose(status);
    }
    return kilobytes;
}

void ReportAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("painted %lld %ld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                PeakResidentKilobytes());
    std::fflush(stdout);
    std::_Exit(0);
}

class FirstPaintFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            seen_ = true;
            // Reported once the whole window, children included, has painted and flushed.
            QTimer::singleShot(0, &ReportAndEnd);
        }
        return false;
    }

private:
    bool seen_ = false;
};

} // namespace

void ReportFirstPaint(QApplication& application) {
    application.installEventFilter(new FirstPaintFilter(&application));
}

} // namespace grimhollow::bench
