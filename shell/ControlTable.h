#pragma once

// BuildControls turns a window's control table into widgets.

#include "shell/Control.h"

#include <QString>
#include <QWidget>
#include <map>
#include <span>
#include <string_view>
#include <vector>

class QButtonGroup;

namespace grimhollow {

// The widgets a table made, by control name. A name the table lacks, or a control of another
// type than asked for, is a mistake in the window's code, never a state to handle: the lookup
// ends the program with the name, in every build, the first time the window asks for it.
class Controls {
public:
    template <typename Widget> Widget* Get(std::string_view name) const {
        auto* widget = qobject_cast<Widget*>(Find(name));
        if (!widget) {
            LookupFailed(name, Widget::staticMetaObject.className());
        }
        return widget;
    }
    QWidget* Find(std::string_view name) const;
    // The exclusive group of the option buttons in one container ("" for the window).
    QButtonGroup* Group(std::string_view container) const;
    // The focusable controls in tab-index order.
    const std::vector<QWidget*>& TabOrder() const { return tabOrder_; }

private:
    friend Controls BuildControls(QWidget* window, std::span<const Control> table);
    [[noreturn]] static void LookupFailed(std::string_view name, const char* wanted);
    std::map<std::string_view, QWidget*, std::less<>> widgets_;
    std::map<std::string_view, QButtonGroup*, std::less<>> groups_;
    std::vector<QWidget*> tabOrder_;
};

// Builds every row as a child of the window or of its container, applies the shared look,
// stacking order, tab order, buddies and option groups, and puts the focus on the first stop.
Controls BuildControls(QWidget* window, std::span<const Control> table);

QString ToQString(std::string_view text);

} // namespace grimhollow
