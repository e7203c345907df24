#include "shell/WindowOperations.h"

#include "shell/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace grimhollow {

namespace {

std::function<void()>& BeepSound() {
    static std::function<void()> sound = [] { QApplication::beep(); };
    return sound;
}

// Closes a window once another has drawn its first frame: after the expose event that has Qt
// draw it, or at the latest after half a second, should the system never show it.
class CloseAfterFirstFrame final : public QObject {
public:
    CloseAfterFirstFrame(QWidget* closing, QWidget* shown)
        : QObject(shown), closing_(closing), shown_(shown->windowHandle()) {
        shown_->installEventFilter(this);
        QTimer::singleShot(500, this, &CloseAfterFirstFrame::Close);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == shown_ && event->type() == QEvent::Expose && shown_->isExposed()) {
            shown_->removeEventFilter(this);
            // Qt draws the window while it handles this event; the close comes after.
            QMetaObject::invokeMethod(this, &CloseAfterFirstFrame::Close, Qt::QueuedConnection);
        }
        return false;
    }

private:
    // Once: the later of the expose and the deadline finds nothing left to close.
    void Close() {
        CloseWindow(closing_);
        closing_ = nullptr;
        deleteLater();
    }

    QPointer<QWidget> closing_;
    QWindow* shown_;
};

} // namespace

QWidget* OpenWindow(std::string_view name) {
    return WindowRegistry::Instance().Open(name);
}

void CloseWindow(QWidget* window) {
    WindowRegistry::Instance().Close(window);
}

void CloseOnceShown(QWidget* closing, QWidget* shown) {
    const QWindow* window = shown->windowHandle();
    if (window && !window->isExposed()) {
        new CloseAfterFirstFrame(closing, shown);
        return;
    }
    // Already on the screen, it is drawn at once.
    shown->repaint();
    CloseWindow(closing);
}

void EndProgram() {
    WindowRegistry::Instance().EndProgram();
}

void Beep() {
    BeepSound()();
}

void SetBeepSound(std::function<void()> sound) {
    BeepSound() = std::move(sound);
}

} // namespace grimhollow
