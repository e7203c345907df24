#include "shell/ControlTable.h"

#include "shell/Accessibility.h"
#include "shell/Fonts.h"
#include "shell/ResultLabel.h"
#include "shell/SharedLook.h"
#include "shell/Twips.h"
#include "shell/Widgets.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace grimhollow {

namespace {

Qt::Alignment ToQt(Align align) {
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget* MakeWidget(const Control& row, QWidget* parent) {
    const QString caption = ToQString(row.caption);
    switch (row.kind) {
    case Kind::Label: {
        QLabel* label = IsResultLabel(row.look) ? new ResultLabel(parent) : new QLabel(parent);
        label->setText(caption);
        label->setAlignment(ToQt(row.align));
        label->setWordWrap(WrapsText(row.look));
        label->setTextFormat(Qt::PlainText);
        // Labels paint their whole box, so black-backed ones vanish into the black field.
        label->setAutoFillBackground(true);
        if (IsResultLabel(row.look)) {
            label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
            label->setMargin(1);
            // Its live text stays its accessible name; this only says what it is.
            label->setAccessibleDescription(QStringLiteral("Result"));
        }
        return label;
    }
    case Kind::PushButton: {
        auto* button = new QPushButton(caption, parent);
        // The focused button answers Enter as well as Space, as on the desktop it was made for;
        // no button is the window's default.
        button->setAutoDefault(true);
        return button;
    }
    case Kind::TextBox:
        return new TextBox(caption, parent);
    case Kind::OptionButton: {
        // Exclusivity is by container, stated by the container's button group; a grouped
        // button stays auto-exclusive only so that assistive technology calls it a radio button.
        return new OptionButton(caption, parent);
    }
    case Kind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case Kind::PictureBox: {
        auto* picture = new QFrame(parent);
        picture->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        return picture;
    }
    case Kind::Image: {
        auto* image = new QLabel(parent);
        image->setScaledContents(true);
        return image;
    }
    }
    return nullptr;
}

// A label sized to its caption keeps its anchor edge. Its table states a size at which the
// caption fits its container (a test holds every table to that), so nothing is measured twice.
void SizeToCaption(QWidget* label, const Control& row, int inset) {
    label->adjustSize();
    if (row.align == Align::Right) {
        label->move(TwipsToPixels(row.left + row.width) + inset - label->width(), label->y());
    }
}

// Option buttons were measured for a narrower face and indicator than ours. One that would clip
// its caption grows to the right, as far as the inside of its container allows.
void WidenToCaption(QWidget* option) {
    const int room = option->parentWidget()->contentsRect().right() + 1 - option->x();
    const int wanted = std::min(option->sizeHint().width(), room);
    if (wanted > option->width()) {
        option->resize(wanted, option->height());
    }
}

// The desktop these windows were drawn for breaks a push button's caption at blanks where it is
// wider than the button; Qt's buttons clip it instead. Assistive technology keeps one line.
void WrapCaption(QPushButton* button) {
    const QFontMetrics metrics(button->font());
    const QStyle* style = button->style();
    const int room = button->width() -
                     style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) -
                     2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    QStringList lines;
    for (const QString& word : button->text().split(u' ')) {
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.back() + u' ' + word) <= room) {
            lines.back() += u' ' + word;
        } else {
            lines << word;
        }
    }
    if (lines.size() > 1) {
        button->setAccessibleName(button->text());
        button->setText(lines.join(u'\n'));
    }
}

bool TakesFocus(Kind kind) {
    return kind == Kind::PushButton || kind == Kind::TextBox || kind == Kind::OptionButton;
}

// Windows that share the program's title as caption are told apart by ear: assistive technology
// hears the subtitle after the caption, while the title bar keeps the caption alone.
void NameBySubtitle(QWidget* window, std::span<const Control> table) {
    const auto subtitle = std::find_if(
        table.begin(), table.end(), [](const Control& row) { return row.look == Look::Subtitle; });
    if (subtitle != table.end()) {
        window->setAccessibleName(window->windowTitle() + QStringLiteral(" - ") +
                                  ToQString(subtitle->caption));
    }
}

} // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* Controls::Find(std::string_view name) const {
    const auto found = widgets_.find(name);
    if (found == widgets_.end()) {
        LookupFailed(name, "control");
    }
    return found->second;
}

QButtonGroup* Controls::Group(std::string_view container) const {
    const auto found = groups_.find(container);
    if (found == groups_.end()) {
        LookupFailed(container, "container of option buttons");
    }
    return found->second;
}

void Controls::LookupFailed(std::string_view name, const char* wanted) {
    qFatal("Controls: \"%.*s\" names no %s in the window's control table",
           static_cast<int>(name.size()), name.data(), wanted);
}

Controls BuildControls(QWidget* window, std::span<const Control> table) {
    InstallAccessibility();
    Controls controls;
    std::vector<std::pair<int, QWidget*>> chain;
    for (const Control& row : table) {
        // A container is listed before its children, or the lookup ends the program here.
        QWidget* parent = row.container.empty() ? window : controls.Find(row.container);
        QWidget* widget = MakeWidget(row, parent);
        widget->setObjectName(ToQString(row.name));
        widget->setFont(MakeFont(row.font));
        widget->setPalette(PaletteFor(row.look));
        // A picture box measures its children from inside its border; a frame from its corner.
        const auto container = std::find_if(table.begin(), table.end(), [&row](const Control& c) {
            return c.name == row.container;
        });
        const bool inPicture = container != table.end() && container->kind == Kind::PictureBox;
        const int inset = inPicture ? qobject_cast<QFrame*>(parent)->frameWidth() : 0;
        widget->setGeometry(TwipsToPixels(row.left) + inset, TwipsToPixels(row.top) + inset,
                            TwipsToPixels(row.width), TwipsToPixels(row.height));
        if (row.autoSize) {
            SizeToCaption(widget, row, inset);
        }
        if (row.kind == Kind::PushButton) {
            WrapCaption(qobject_cast<QPushButton*>(widget));
        }
        if (row.kind == Kind::OptionButton) {
            WidenToCaption(widget);
            QButtonGroup*& group = controls.groups_[row.container];
            if (!group) {
                group = new QButtonGroup(parent);
                group->setExclusive(true);
            }
            group->addButton(qobject_cast<QRadioButton*>(widget));
        }
        // A control that only a click focuses (the result label) stands in the focus chain at its
        // tab index too, so that Tab goes on from it as from its place; Tab itself passes it by.
        if ((TakesFocus(row.kind) && row.tabIndex != kNoTabStop) ||
            widget->focusPolicy() == Qt::ClickFocus) {
            chain.emplace_back(row.tabIndex, widget);
        } else {
            widget->setFocusPolicy(Qt::NoFocus);
        }
        if (!controls.widgets_.emplace(row.name, widget).second) {
            qFatal("BuildControls: the control table names \"%.*s\" twice",
                   static_cast<int>(row.name.size()), row.name.data());
        }
    }
    // Rows run from the top of the stacking order down, so raise them bottom first.
    for (auto row = table.rbegin(); row != table.rend(); ++row) {
        controls.Find(row->name)->raise();
    }
    for (const Control& row : table) {
        if (row.buddy.empty()) {
            continue;
        }
        auto* label = controls.Get<QLabel>(row.name);
        QWidget* buddy = controls.Find(row.buddy);
        // A push button keeps its caption as its name; the label beside it says what it does.
        if (auto* button = qobject_cast<QPushButton*>(buddy)) {
            button->setAccessibleDescription(label->text());
        } else {
            label->setBuddy(buddy);
        }
    }
    std::stable_sort(chain.begin(), chain.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < chain.size(); ++i) {
        QWidget* widget = chain[i].second;
        if (i > 0) {
            QWidget::setTabOrder(chain[i - 1].second, widget);
        }
        if (widget->focusPolicy() & Qt::TabFocus) {
            controls.tabOrder_.push_back(widget);
        }
    }
    if (!controls.tabOrder_.empty()) {
        controls.tabOrder_.front()->setFocus();
    }
    NameBySubtitle(window->window(), table);
    return controls;
}

} // namespace grimhollow
