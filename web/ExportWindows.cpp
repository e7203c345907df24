// Writes down the desktop's windows for the web page: every window of the window record, built
// by the desktop's own code on the offscreen platform, with each control where the desktop lays
// it out, in its font and colours, named as the desktop names it to assistive technology. The
// page draws what this writes, so a change to a control table changes every edition.
//
// Usage: grimhollow-web-export SITE-FOLDER RECORD-FILE
// Writes the record, JSON, to RECORD-FILE and the pictures the windows show into SITE-FOLDER.

#include "app/StartUp.h"
#include "assets/Assets.h"
#include "shell/AnswerSurvey.h"
#include "shell/ControlTable.h"
#include "shell/FocusFrame.h"
#include "shell/RecordWindow.h"
#include "shell/SharedLook.h"
#include "shell/SharedStyle.h"
#include "shell/WindowOperations.h"
#include "shell/WindowRegistry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

using namespace grimhollow;

namespace {

// Opens each window of the window record in turn, reads its finished widgets back into JSON,
// closes it, and writes the lot as one script, followed by the pictures. WindowWriter joins two
// sources: the control table's rows say which controls there are, their kind and their tab order,
// while the live widgets give positions, texts, fonts and colours. The Named tables turn enum
// values into the page's words. main's order matters: the platform is chosen before the
// application exists, and the look and the window record are set up before a window opens.
QString Hex(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// What the page calls each face, kind and border.
template <typename Value> struct Named {
    Value value;
    const char* name;
};

constexpr Named<Face> kFaces[] = {
    {Face::Arial, "arial"}, {Face::MsSansSerif, "dialog"}, {Face::Decorative, "decorative"}};
constexpr Named<Kind> kKinds[] = {{Kind::Label, "label"}, {Kind::PushButton, "button"},
                                  {Kind::TextBox, "box"}, {Kind::OptionButton, "option"},
                                  {Kind::Frame, "frame"}, {Kind::PictureBox, "picture"},
                                  {Kind::Image, "image"}};
constexpr Named<WindowKind> kWindowKinds[] = {{WindowKind::Splash, "splash"},
                                              {WindowKind::Guide, "guide"},
                                              {WindowKind::Calculator, "calculator"},
                                              {WindowKind::Cube, "cube"}};
constexpr Named<Border> kBorders[] = {
    {Border::FixedSingle, "single"}, {Border::DialogFrame, "dialog"}, {Border::ToolWindow, "tool"}};
constexpr Named<InputMode> kInputModes[] = {
    {InputMode::Numeric, "numeric"}, {InputMode::Decimal, "decimal"}, {InputMode::Text, "text"}};
constexpr Named<Step> kSteps[] = {{Step::Open, "open"},
                                  {Step::Beep, "beep"},
                                  {Step::Close, "close"},
                                  {Step::Calculate, "calculate"},
                                  {Step::EndProgram, "end"}};

template <typename Value, std::size_t Count>
const char* NameOf(Value value, const Named<Value> (&names)[Count]) {
    for (const Named<Value>& each : names) {
        if (each.value == value) {
            return each.name;
        }
    }
    // A value missing from its table ends the export instead of reaching the page unnamed. qFatal
    // does not return, so no return follows; a new enum value needs a row in its table above.
    qFatal("grimhollow-web-export: a value the page has no name for");
}

const char* AlignName(Qt::Alignment alignment) {
    // Only the horizontal flags count: Qt::AlignCenter, which is AlignHCenter with AlignVCenter,
    // gives "centre", and an alignment with neither AlignHCenter nor AlignRight gives "left".
    if (alignment & Qt::AlignHCenter) {
        return "centre";
    }
    return alignment & Qt::AlignRight ? "right" : "left";
}

// The border a frame or a label draws: none, a sunken panel, or an etched box.
const char* BorderOf(const QFrame* frame) {
    if (!frame || frame->frameShape() == QFrame::NoFrame) {
        return "none";
    }
    // Every shape but NoFrame and Box counts as sunken, whatever its shadow.
    return frame->frameShape() == QFrame::Box ? "etched" : "sunken";
}

// Where a widget stands in the window's client area, and on top of what: the widgets in the
// order they are painted, bottom first.
void PaintOrder(QWidget* widget, QList<QWidget*>& order) {
    // Qt keeps siblings in stacking order and paints a parent before its children, so a walk that
    // lists each widget ahead of its own children gives the painting order. A frame F holding A,
    // followed by a sibling B, comes out as F, A, B.
    for (QObject* child : widget->children()) {
        // Children that are no widgets, such as layouts, paint nothing, and a child that is a
        // window of its own does not stand in the client area.
        if (auto* each = qobject_cast<QWidget*>(child); each && !each->isWindow()) {
            order << each;
            PaintOrder(each, order);
        }
    }
}

// The colour the focus frame is drawn in, as the desktop's style draws it: on a push button's
// face, or around the control on what lies behind it.
QString FocusColour(QWidget* widget, const QColor& behind) {
    const QColor ground =
        qobject_cast<QPushButton*>(widget) ? widget->palette().color(QPalette::Button) : behind;
    return Hex(FocusFrameColour(widget->palette().color(QPalette::Highlight), ground));
}

// The characters a control draws, once each and in order: what a face drawing it must hold. Line
// breaks are not drawn.
class Characters {
public:
    void Add(const QString& text) {
        for (const char32_t character : text.toUcs4()) {
            if (character >= u' ') {
                characters_.insert(character);
            }
        }
    }
    void Add(std::string_view text) {
        Add(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    QString Text() const {
        const std::u32string all(characters_.begin(), characters_.end());
        return QString::fromUcs4(all.data(), static_cast<qsizetype>(all.size()));
    }

private:
    std::set<char32_t> characters_;
};

QJsonObject Font(const QFont& font, Face face) {
    // QFontInfo reports the family the system really matched, which can differ from the one the
    // font asks for. pixelSize() is -1 for a font sized in points, so the controls' fonts must be
    // sized in pixels.
    return {{"face", NameOf(face, kFaces)},
            {"family", QFontInfo(font).family()},
            {"px", font.pixelSize()},
            {"bold", font.bold()}};
}

class WindowWriter {
public:
    WindowWriter(const WindowEntry& entry, RecordWindow* window)
        : entry_(entry), window_(window), client_(window->Client()) {
        ForEachAnswer(entry_, [this](std::string_view answer) { answered_.Add(answer); });
        if (!entry_.calculate.empty()) {
            auto* button = client_->findChild<QPushButton*>(ToQString(entry_.calculate));
            loadFailure_ = QStringLiteral("The calculator could not load. Check the connection and "
                                          "press \u201c%1\u201d again.")
                               .arg(button->text());
            answered_.Add(loadFailure_);
        }
    }

    QJsonObject Write() {
        QList<QWidget*> order;
        PaintOrder(client_, order);
        QJsonArray controls;
        for (const Control& row : entry_.controls) {
            auto* widget = client_->findChild<QWidget*>(ToQString(row.name));
            controls << ControlOf(row, widget, static_cast<int>(order.indexOf(widget)));
        }
        QJsonObject written{
            {"name", ToQString(entry_.Name())},
            {"kind", NameOf(entry_.kind, kWindowKinds)},
            {"caption", window_->windowTitle()},
            {"accessibleName", Accessible(window_, QAccessible::Name)},
            {"picture", entry_.layout.background
                            ? QString::fromLatin1(kBackgroundPicture).section(u'/', -1)
                            : QString()},
            {"width", client_->width()},
            {"height", client_->height()},
            {"border", NameOf(entry_.layout.border, kBorders)},
            {"frame", (window_->width() - client_->width()) / 2},
            {"controls", controls},
            {"tabOrder", Names(FocusChain())},
            {"tabStops", Names(TabStops())},
            {"readingOrder", Names(ReadingOrder(entry_))},
            {"initialFocus",
             window_->focusWidget() ? window_->focusWidget()->objectName() : QString()},
            {"calculate", ToQString(entry_.calculate)},
            {"close", ToQString(entry_.close)},
            {"result", ToQString(entry_.result)},
            {"reactions", Reactions()},
        };
        if (entry_.layout.clientTopLeft) {
            written["place"] =
                QJsonObject{{"left", window_->x() + (window_->width() - client_->width()) / 2},
                            {"top", window_->y() + (window_->height() - client_->height()) / 2}};
        }
        if (entry_.openedBy) {
            written["openedBy"] =
                QJsonObject{{"window", ToQString(entry_.openedBy->window->Name())},
                            {"button", ToQString(entry_.openedBy->button)}};
        }
        if (entry_.timer) {
            written["timer"] = QJsonObject{{"control", ToQString(entry_.timer->name)},
                                           {"interval", window_->Timer()->interval()}};
        }
        if (entry_.choosing) {
            written["choosing"] = Choosing();
        }
        // What the page's result label says where the answers' module could not be had: the one
        // failure of the page's own, which no desktop window meets.
        if (!loadFailure_.isEmpty()) {
            written["loadFailure"] = loadFailure_;
        }
        return written;
    }

private:
    static QString Accessible(QWidget* widget, QAccessible::Text text) {
        // Qt owns the interface, so it is not deleted here. A widget without one gives an empty
        // text.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
        return face ? face->text(text) : QString();
    }

    QColor Behind(QWidget* widget) const {
        QWidget* parent = widget->parentWidget();
        // The background picture's field behind most controls is black.
        if (parent == client_ && entry_.layout.background) {
            return Qt::black;
        }
        // A control inside a container stands on that container, so the container's own window
        // colour counts even where the window has a picture.
        return parent->palette().color(QPalette::Window);
    }

    QJsonObject ControlOf(const Control& row, QWidget* widget, int paintOrder) {
        const QPoint at = widget->mapTo(client_, QPoint(0, 0));
        const QPalette& palette = widget->palette();
        QJsonObject control{
            {"name", widget->objectName()},
            {"kind", NameOf(row.kind, kKinds)},
            {"x", at.x()},
            {"y", at.y()},
            {"width", widget->width()},
            {"height", widget->height()},
            {"z", paintOrder},
            {"font", Font(widget->font(), row.font.face)},
            {"accessibleName", Accessible(widget, QAccessible::Name)},
            {"accessibleDescription", Accessible(widget, QAccessible::Description)},
        };
        if (widget->parentWidget() != client_) {
            control["container"] = widget->parentWidget()->objectName();
        }
        if (!row.buddy.empty()) {
            control["buddy"] = ToQString(row.buddy);
        }
        QString text;
        // The role a control's text is drawn in, enabled and disabled alike; none draw no text.
        std::optional<QPalette::ColorRole> textRole;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            textRole = QPalette::WindowText;
            text = label->text();
            control["align"] = AlignName(label->alignment());
            control["wrap"] = label->wordWrap();
            control["border"] = BorderOf(label);
            control["margin"] = label->margin() + label->frameWidth();
            control["result"] = IsResultLabel(row.look);
            if (label->autoFillBackground()) {
                control["background"] = Hex(palette.color(QPalette::Window));
            }
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            text = button->text();
            textRole = QPalette::ButtonText;
            control["background"] = Hex(palette.color(QPalette::Button));
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            text = box->text();
            textRole = QPalette::Text;
            control["background"] = Hex(palette.color(QPalette::Base));
        } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
            text = option->text();
            textRole = QPalette::WindowText;
        } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
            control["border"] = BorderOf(frame);
        }
        // The one picture a control shows, the splash's logo.
        if (row.kind == Kind::Image) {
            control["picture"] = QString::fromLatin1(kSplashLogo).section(u'/', -1);
        }
        control["text"] = text;
        // What it may ever draw: its text, what a player types into a box, every answer.
        Characters shows = row.name == entry_.result ? answered_ : Characters();
        shows.Add(text);
        // The phone view heads the group of options a frame holds with the frame's name.
        if (row.kind == Kind::Frame) {
            shows.Add(Accessible(widget, QAccessible::Name));
        }
        if (row.kind == Kind::TextBox) {
            shows.Add(std::string_view(kTypedCharacters.data(), kTypedCharacters.size()));
            control["inputMode"] = NameOf(InputModeFor(ProbeBox(entry_, row.name)), kInputModes);
        }
        control["shows"] = shows.Text();
        if (textRole) {
            control["colour"] = Hex(palette.color(QPalette::Active, *textRole));
        }
        control["disabledColour"] =
            Hex(palette.color(QPalette::Disabled, textRole.value_or(QPalette::WindowText)));
        if (widget->focusPolicy() & Qt::TabFocus) {
            control["focusColour"] = FocusColour(widget, Behind(widget));
        }
        return control;
    }

    static QJsonArray Names(const std::vector<std::string_view>& names) {
        QJsonArray written;
        for (const std::string_view name : names) {
            written << ToQString(name);
        }
        return written;
    }

    static QJsonArray Names(const std::vector<QWidget*>& widgets) {
        QJsonArray written;
        for (const QWidget* widget : widgets) {
            written << widget->objectName();
        }
        return written;
    }

    // The controls that can take the focus, in the built window's focus chain, from the control
    // the window opens with: the ring Tab walks, and the result label, which only a click focuses
    // and from whose place Tab goes on.
    std::vector<QWidget*> FocusChain() const {
        std::vector<QWidget*> chain;
        QWidget* start = window_->focusWidget() ? window_->focusWidget() : window_;
        for (QWidget* each = start;;) {
            if (client_->isAncestorOf(each) && each->focusPolicy() != Qt::NoFocus &&
                !each->objectName().isEmpty()) {
                chain.push_back(each);
            }
            each = each->nextInFocusChain();
            if (each == start) {
                return chain;
            }
        }
    }

    // Those Tab stops at when the window opens: of an option group, the toolkit's one stop.
    std::vector<QWidget*> TabStops() const {
        std::vector<QWidget*> stops;
        for (QWidget* each : FocusChain()) {
            if (each->focusPolicy() & Qt::TabFocus) {
                stops.push_back(each);
            }
        }
        return stops;
    }

    // What each button and the timer does, step by step, as the desktop's windows run it.
    QJsonObject Reactions() const {
        QJsonObject reactions;
        for (const Behaviour& behaviour :
             Behaviours(entry_, WindowRegistry::Instance().Windows())) {
            QJsonArray deeds;
            for (const Deed& deed : behaviour.deeds) {
                QJsonObject written{{"step", NameOf(deed.step, kSteps)}};
                if (!deed.window.empty()) {
                    written["window"] = ToQString(deed.window);
                }
                deeds << written;
            }
            reactions[ToQString(behaviour.control)] = deeds;
        }
        return reactions;
    }

    // For each option button whose choice changes other controls, what it enables and disables.
    QJsonObject Choosing() const {
        QJsonObject choosing;
        for (const std::string_view option : Options(entry_)) {
            QJsonArray changes;
            for (const Enabling& each : entry_.choosing(option)) {
                changes << QJsonObject{{"control", ToQString(each.control)},
                                       {"enabled", each.enabled}};
            }
            if (!changes.isEmpty()) {
                choosing[ToQString(option)] = changes;
            }
        }
        return choosing;
    }

    const WindowEntry& entry_;
    RecordWindow* window_;
    QWidget* client_;
    Characters answered_;
    QString loadFailure_;
};

bool CopyPicture(const char* resource, const QString& folder) {
    const QString path = QString::fromLatin1(resource);
    const QString name = path.section(u'/', -1);
    const QString dot = name.section(u'.', -1);
    const QString twice = path.left(path.size() - dot.size() - 1) + QStringLiteral("@2x.") + dot;
    bool copied = true;
    for (const QString& from : {path, twice}) {
        const QString to = folder + u'/' + from.section(u'/', -1);
        // QFile::copy does not overwrite, so a picture from an earlier run has to go first. The
        // result is not needed: a missing file is normal, and one that stays makes the copy fail.
        QFile::remove(to);
        // A copy takes over its source's permissions, and Qt resources are read-only. The owner
        // gets write permission back, and group and others may read.
        copied = copied && QFile::copy(from, to) &&
                 QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                               QFile::ReadOther);
    }
    return copied;
}

bool WriteFile(const QString& path, const QByteArray& contents) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(contents) == contents.size();
}

// The handler that was in place before QuietAboutRaise, which passes on to it all but one message.
// main sets it from the return value of the call that installs the new one.
QtMessageHandler defaultHandler = nullptr;

// Offscreen windows have no stacking order, and every opening would say so.
void QuietAboutRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message != QLatin1String("This plugin does not support raise()")) {
        defaultHandler(type, context, message);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SITE-FOLDER RECORD-FILE\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(&QuietAboutRaise);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ApplySharedLook(application);
    RegisterProgramWindows();
    WindowRegistry::Instance().SetProgramEndHandler([] {});
    // Qt names controls for assistive technology only while it listens.
    QAccessible::setActive(true);

    QJsonArray windows;
    for (const WindowEntry* entry : WindowRegistry::Instance().Windows()) {
        auto* window = static_cast<RecordWindow*>(OpenWindow(entry->Name()));
        QCoreApplication::processEvents();
        windows << WindowWriter(*entry, window).Write();
        CloseWindow(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The program starts as the desktop's does, with the first window of the record. The title
    // look's colours stand for the program outside its windows (an installed page's bar).
    const QPalette title = PaletteFor(Look::Title);
    const QJsonObject look{{"title", QJsonObject{{"text", Hex(title.color(QPalette::WindowText))},
                                                 {"ground", Hex(title.color(QPalette::Window))}}}};
    const QJsonObject program{{"title", ToQString(kProgramTitle)},
                              {"firstWindow", ToQString(windows::kOpeningSplash)},
                              {"look", look},
                              {"windows", windows}};

    const QString site = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(site);
    bool written = WriteFile(QString::fromLocal8Bit(argv[2]),
                             QJsonDocument(program).toJson(QJsonDocument::Compact));
    written = written && CopyPicture(kBackgroundPicture, site) && CopyPicture(kSplashLogo, site);
    if (!written) {
        std::fprintf(stderr, "%s: could not write the site into %s\n", argv[0], argv[1]);
        return 1;
    }
    return 0;
}
