#pragma once

// What every window of the program shares: a fixed client area in twips, its border kind,
// where it opens, the optional background picture, and closing through the window record.

#include "shell/WindowNames.h"

#include <QPixmap>
#include <QWidget>
#include <optional>
#include <string_view>

namespace grimhollow {

enum class Border {
    FixedSingle, // title bar with a close box, taskbar entry
    DialogFrame, // no caption, no title bar, no taskbar entry: the splash windows
    ToolWindow,  // thin title bar with a close box, no taskbar entry
};

// The raised frame a DialogFrame window draws around its client area, in pixels: the splash
// windows ask the window manager for no decoration at all.
inline constexpr int kDialogFrameWidth = 3;

struct TwipPoint {
    int left;
    int top;
};

struct WindowSpec {
    std::string_view name;
    std::string_view caption;
    int width; // client area, twips
    int height;
    Border border;
    bool background;                          // the shared background picture
    std::optional<TwipPoint> clientTopLeft{}; // else centred on the screen
};

// The window most of the program's windows are: the program's title as caption, a fixed single
// border, the background picture, centred on the screen.
constexpr WindowSpec TitledWindowSpec(std::string_view name, int width, int height) {
    return {name, kProgramTitle, width, height, Border::FixedSingle, true};
}

class ProgramWindow : public QWidget {
public:
    explicit ProgramWindow(const WindowSpec& layout);

    // Where the control table's window-level controls go: the client area.
    QWidget* Client() const { return client_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* client_;
    QPixmap background_;
};

} // namespace grimhollow
