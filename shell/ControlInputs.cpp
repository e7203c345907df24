/*
 * Reads an answer's inputs from the live widgets, keeping no copies.
 */
#include "shell/ControlInputs.h"

#include <QLineEdit>
#include <QRadioButton>

namespace grimhollow {

// The text comes back untrimmed, as UTF-8.
std::string ControlInputs::Text(std::string_view box) const {
    return controls_.Get<QLineEdit>(box)->text().toStdString();
}

bool ControlInputs::IsChecked(std::string_view option) const {
    return controls_.Get<QRadioButton>(option)->isChecked();
}

} // namespace grimhollow
