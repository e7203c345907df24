#include "shell/SharedStyle.h"

#include "shell/FocusFrame.h"
#include "shell/Fonts.h"
#include "shell/Pictures.h"
#include "shell/SharedLook.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>

namespace grimhollow {

namespace {

// Fusion with the program's colours as the desktop palette itself. Set with
// QApplication::setPalette instead, the colours would count as chosen by the program: Qt then
// gives every widget of every window a palette copy of its own, and Fusion caches its button
// pictures under each copy's key, so the pixmap cache grew with every window opened.
class SharedStyle : public QProxyStyle {
public:
    SharedStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void polish(QPalette& palette) override {
        QProxyStyle::polish(palette);
        auto set = [&palette](QPalette::ColorRole role, QRgb colour) {
            palette.setColor(QPalette::Active, role, QColor(colour));
            palette.setColor(QPalette::Inactive, role, QColor(colour));
        };
        set(QPalette::Window, colours::kButtonFace);
        set(QPalette::Button, colours::kButtonFace);
        set(QPalette::WindowText, colours::kButtonText);
        set(QPalette::ButtonText, colours::kButtonText);
        set(QPalette::Text, colours::kWindowText);
        set(QPalette::Base, qRgb(255, 255, 255));
        set(QPalette::HighlightedText, colours::kHighlightText);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(colours::kGreyText));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(colours::kGreyText));
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(colours::kGreyText));
        palette.setColor(QPalette::Disabled, QPalette::Window, QColor(colours::kButtonFace));
        palette.setColor(QPalette::Disabled, QPalette::Button, QColor(colours::kButtonFace));
        // Still the desktop's palette, not one the program set.
        palette.setResolveMask(0);
    }
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) {
            DrawFocusFrame(*option, *painter, widget);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

} // namespace

void ApplySharedLook(QApplication& application) {
    // One style and one palette, so that the program looks the same under any desktop theme.
    application.setStyle(new SharedStyle);
    application.setFont(MakeFont(fonts::kDialog));
    application.setWindowIcon(ProgramIcon());
}

} // namespace grimhollow
