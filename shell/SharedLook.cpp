#include "shell/SharedLook.h"

#include "assets/Assets.h"
#include "platform/Platform.h"
#include "shell/FocusFrame.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QImageReader>
#include <QPalette>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <array>
#include <optional>
#include <span>

namespace grimhollow {

namespace {

// The first of the system's candidates it has, so every caption fits its box on any desktop;
// the last when it has none, for Qt's own fallback to replace. The last is not looked up: each
// look-up costs a font-configuration match at start-up, and the answer would not change.
QString FirstInstalled(std::span<const char* const> families) {
    for (const char* family : families.first(families.size() - 1)) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) {
            return QString::fromLatin1(family);
        }
    }
    return QString::fromLatin1(families.back());
}

const QString& ArialFamily() {
    static const QString family = FirstInstalled(platform::kArialFamilies);
    return family;
}

const QString& SansSerifFamily() {
    static const QString family = FirstInstalled(platform::kSansSerifFamilies);
    return family;
}

QString DecorativeFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kDecorativeFont));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? SansSerifFamily() : families.first();
    }();
    return family;
}

// The format is stated and taken as it is: left to find it out, Qt asks every image plugin it
// has whether it reads the file, and so loads them all. Pictures come from Qt's pixmap cache
// after the first time, as QPixmap's own loading would give them.
QPixmap ReadPicture(const QString& path, const char* format) {
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        QImageReader reader(path, format);
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

// Qt's "@2x" files are not looked for by a plain reader. One read from such a file carries its
// device pixel ratio, so it paints at the size of the 1x picture, only sharper.
QPixmap HighDensityPixmap(const char* path, const char* format) {
    return ReadPicture(qt_findAtNxFile(QString::fromLatin1(path), qApp->devicePixelRatio()),
                       format);
}

} // namespace

QFont MakeFont(const FontSpec& named) {
    QFont font;
    switch (named.face) {
    case Face::Arial:
        font.setFamily(ArialFamily());
        break;
    case Face::MsSansSerif:
        font.setFamily(SansSerifFamily());
        break;
    case Face::Decorative:
        font.setFamily(DecorativeFamily());
        // The bundled condensed face fits the titles at its design widths, with a pixel to spare
        // in the narrowest box; full hinting on some desktops would widen it past that.
        font.setHintingPreference(QFont::PreferVerticalHinting);
        break;
    }
    // Point sizes are meant at 96 dpi; a pixel size keeps text and twip geometry in step
    // whatever dpi the desktop reports.
    font.setPixelSize(qRound(named.points * 96.0 / 72.0));
    font.setBold(named.bold);
    // Latin text goes glyph by glyph, without kerning or ligatures, as in a classic desktop
    // dialog; shaping it would give every font size a shaper of its own to build at start-up.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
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

    QIcon icon;
    icon.addPixmap(ReadPicture(QString::fromLatin1(kIcon16), "PNG"));
    icon.addPixmap(ReadPicture(QString::fromLatin1(kIcon32), "PNG"));
    application.setWindowIcon(icon);
}

QPixmap BackgroundPicture() {
    return HighDensityPixmap(kBackgroundPicture, "JPEG");
}

QPixmap SplashLogo() {
    return HighDensityPixmap(kSplashLogo, "GIF");
}

} // namespace grimhollow
