#include "shell/SharedLook.h"

#include "assets/Assets.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QPalette>
#include <QStyleFactory>
#include <array>
#include <optional>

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

namespace {

// Each look's colours and kind, stated once. A look without a colour keeps the desktop's.
struct LookStyle {
    Look look;
    std::optional<QRgb> text;
    std::optional<QRgb> background;
    enum Kind { Other, Field, Wrapped, Result } kind = Other;
};

// clang-format off
constexpr std::array<LookStyle, 16> kLooks{{
    // look                      text                        background                kind
    {Look::Plain,               {},                          {}},
    {Look::Title,               colours::kRed,               colours::kButtonText},
    {Look::Subtitle,            colours::kOrange,            colours::kButtonText},
    {Look::Prompt,              colours::kHighlightText,     colours::kButtonText,     LookStyle::Wrapped},
    {Look::InputBox,            colours::kWindowText,        colours::kLightOrange,    LookStyle::Field},
    {Look::ResultLabel,         colours::kButtonText,        colours::kLightOrange,    LookStyle::Result},
    {Look::Button,              {},                          {}},
    {Look::PromptOnWindowText,  colours::kHighlightText,     colours::kWindowText,     LookStyle::Wrapped},
    {Look::InputBoxBlackText,   qRgb(0, 0, 0),               colours::kLightOrange,    LookStyle::Field},
    {Look::InputBoxFrameText,   colours::kWindowFrame,       colours::kLightOrange,    LookStyle::Field},
    {Look::Accent,              colours::kLightBlueViolet,   colours::kButtonText},
    {Look::ResultLabelMenuText, colours::kMenuText,          colours::kLightOrange,    LookStyle::Result},
    {Look::PointerLine,         colours::kOrange,            colours::kButtonText,     LookStyle::Wrapped},
    {Look::CubeHeading,         colours::kDarkRed,           {}},
    {Look::CubeNote,            colours::kBlue,              {}},
    {Look::CubeResult,          colours::kHighlightText,     colours::kGreyText,       LookStyle::Result},
}};
// clang-format on

constexpr bool InLookOrder() {
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        if (kLooks[i].look != static_cast<Look>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InLookOrder() && kLooks.back().look == Look::CubeResult,
              "one row per look, in the order of the enumeration");

const LookStyle& StyleOf(Look look) {
    return kLooks[static_cast<std::size_t>(look)];
}

} // namespace

QPalette PaletteFor(Look look) {
    const LookStyle& style = StyleOf(look);
    // Input boxes draw their text on the base colour; labels on the window colour.
    const bool field = style.kind == LookStyle::Field;
    QPalette palette = QApplication::palette();
    if (style.text) {
        palette.setColor(QPalette::All, field ? QPalette::Text : QPalette::WindowText,
                         QColor(*style.text));
    }
    if (style.background) {
        palette.setColor(QPalette::All, field ? QPalette::Base : QPalette::Window,
                         QColor(*style.background));
    }
    return palette;
}

bool WrapsText(Look look) {
    const LookStyle::Kind kind = StyleOf(look).kind;
    return kind == LookStyle::Wrapped || kind == LookStyle::Result;
}

bool IsResultLabel(Look look) {
    return StyleOf(look).kind == LookStyle::Result;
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
