#pragma once

// What every window of the program shares: a fixed client area in twips, its border kind,
// where it opens, the optional background picture, and closing through the window record.

#include "shell/WindowSpec.h"

#include <QPixmap>
#include <QWidget>

namespace grimhollow {

// The raised frame a DialogFrame window draws around its client area, in pixels: the splash
// windows ask the window manager for no decoration at all.
inline constexpr int kDialogFrameWidth = 3;

class ProgramWindow : public QWidget {
public:
    explicit ProgramWindow(const WindowSpec& layout);

    // Where the control table's window-level controls go: the client area.
    QWidget* Client() const { return client_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* client_;
    QPixmap background_;
};

} // namespace grimhollow
