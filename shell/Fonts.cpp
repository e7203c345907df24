#include "shell/Fonts.h"

#include "assets/Assets.h"
#include "platform/Platform.h"

#include <QFontDatabase>
#include <QStringList>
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
    if (named.bold) {
        // The full hinting of Windows' GDI, as Wine draws it, snaps bold stems to the width of
        // regular ones, and bold reads as regular. Hinted vertically alone, bold goes through
        // DirectWrite there, as bold as on Linux. Regular text stays with GDI: Wine's DirectWrite
        // draws light text on dark heavier, near bold.
        font.setHintingPreference(QFont::PreferVerticalHinting);
    }
    // Latin text goes glyph by glyph, without kerning or ligatures, as in a classic desktop
    // dialog; shaping it would give every font size a shaper of its own to build at start-up.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferNoShaping));
    return font;
}

} // namespace grimhollow
