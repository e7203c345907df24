/*
 * Watches the application's events until a top-level widget first receives a paint event, then
 * queues the report on a zero timer. The report prints the time and the peak memory and ends the
 * process from inside the event loop, so code after exec does not run.
 */
#include "bench/FirstPaintReport.h"

#include "bench/ProcessStatus.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace grimhollow::bench {

namespace {

void ReportAndEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("painted %lld %ld\n",
                static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec,
                StatusKilobytes("VmHWM:"));
    // _Exit flushes no stdio buffers, so the line must go out first.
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
        // False passes the event on, so the window still paints.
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
