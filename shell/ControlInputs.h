#pragma once

// What an answer reads of a window: its controls, by the names of its control table.

#include "core/Answer.h"
#include "shell/ControlTable.h"

namespace grimhollow {

class ControlInputs final : public AnswerInputs {
public:
    explicit ControlInputs(const Controls& controls) : controls_(controls) {}

    std::string Text(std::string_view box) const override;
    bool IsChecked(std::string_view option) const override;

private:
    const Controls& controls_;
};

} // namespace grimhollow
