#include "shell/SharedLook.h"

#include "assets/Assets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>

namespace grimhollow {

namespace {

// Metric-compatible stand-ins for the faces the layout was drawn with, so every caption
// fits its box on any desktop.
constexpr char kArialFamily[] = "Liberation Sans";
constexpr char kSansSerifFamily[] = "DejaVu Sans";
// The bundled decorative face is wider than the narrow display face the titles were sized
// for; a horizontal stretch keeps "Main Menu" and the titles inside their labels.
constexpr int kDecorativeStretch = 75;

QString DecorativeFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kDecorativeFont));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString::fromLatin1(kSansSerifFamily) : families.first();
    }();
    return family;
}

// QPixmap does not look for Qt's "@2x" files itself. One loaded from such a file carries its
// device pixel ratio, so it paints at the size of the 1x picture, only sharper.
QPixmap HighDensityPixmap(const char* path) {
    return QPixmap(qt_findAtNxFile(QString::fromLatin1(path), qApp->devicePixelRatio()));
}

} // namespace

QFont MakeFont(const FontSpec& named) {
    QFont font;
    switch (named.face) {
    case Face::Arial:
        font.setFamily(QString::fromLatin1(kArialFamily));
        break;
    case Face::MsSansSerif:
        font.setFamily(QString::fromLatin1(kSansSerifFamily));
        break;
    case Face::Decorative:
        font.setFamily(DecorativeFamily());
        font.setStretch(kDecorativeStretch);
        break;
    }
    // Point sizes are meant at 96 dpi; a pixel size keeps text and twip geometry in step
    // whatever dpi the desktop reports.
    font.setPixelSize(qRound(named.points * 96.0 / 72.0));
    font.setBold(named.bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPalette PaletteFor(Look look) {
    QPalette palette = QApplication::palette();
    auto set = [&palette](QPalette::ColorRole role, QRgb colour) {
        palette.setColor(QPalette::All, role, QColor(colour));
    };
    switch (look) {
    case Look::Plain:
    case Look::Button:
        break;
    case Look::Title:
        set(QPalette::WindowText, colours::kRed);
        set(QPalette::Window, colours::kButtonText);
        break;
    case Look::Subtitle:
        set(QPalette::WindowText, colours::kOrange);
        set(QPalette::Window, colours::kButtonText);
        break;
    case Look::Prompt:
        set(QPalette::WindowText, colours::kHighlightText);
        set(QPalette::Window, colours::kButtonText);
        break;
    case Look::InputBox:
        set(QPalette::Text, colours::kWindowText);
        set(QPalette::Base, colours::kLightOrange);
        break;
    case Look::ResultLabel:
        set(QPalette::WindowText, colours::kButtonText);
        set(QPalette::Window, colours::kLightOrange);
        break;
    case Look::PromptOnWindowText:
        set(QPalette::WindowText, colours::kHighlightText);
        set(QPalette::Window, colours::kWindowText);
        break;
    case Look::InputBoxBlackText:
        set(QPalette::Text, qRgb(0, 0, 0));
        set(QPalette::Base, colours::kLightOrange);
        break;
    case Look::InputBoxFrameText:
        set(QPalette::Text, colours::kWindowFrame);
        set(QPalette::Base, colours::kLightOrange);
        break;
    case Look::Accent:
        set(QPalette::WindowText, colours::kLightBlueViolet);
        set(QPalette::Window, colours::kButtonText);
        break;
    case Look::ResultLabelMenuText:
        set(QPalette::WindowText, colours::kMenuText);
        set(QPalette::Window, colours::kLightOrange);
        break;
    case Look::PointerLine:
        set(QPalette::WindowText, colours::kOrange);
        set(QPalette::Window, colours::kButtonText);
        break;
    case Look::CubeHeading:
        set(QPalette::WindowText, colours::kDarkRed);
        break;
    case Look::CubeNote:
        set(QPalette::WindowText, colours::kBlue);
        break;
    case Look::CubeResult:
        set(QPalette::WindowText, colours::kHighlightText);
        set(QPalette::Window, colours::kGreyText);
        break;
    }
    return palette;
}

bool WrapsText(Look look) {
    return look == Look::Prompt || look == Look::PromptOnWindowText || look == Look::PointerLine ||
           IsResultLabel(look);
}

bool HasSunkenBorder(Look look) {
    return IsResultLabel(look);
}

bool IsResultLabel(Look look) {
    return look == Look::ResultLabel || look == Look::ResultLabelMenuText ||
           look == Look::CubeResult;
}

void ApplySharedLook(QApplication& application) {
    // One style and one palette, so that the program looks the same under any desktop theme.
    application.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette;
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
    application.setPalette(palette);
    application.setFont(MakeFont(fonts::kDialog));

    QIcon icon;
    icon.addFile(QString::fromLatin1(kIcon16), QSize(16, 16));
    icon.addFile(QString::fromLatin1(kIcon32), QSize(32, 32));
    application.setWindowIcon(icon);
}

QPixmap BackgroundPicture() {
    return HighDensityPixmap(kBackgroundPicture);
}

QPixmap SplashLogo() {
    return HighDensityPixmap(kSplashLogo);
}

} // namespace grimhollow
