#include "shell/AnswerSurvey.h"

#include "core/CalculationError.h"
#include "core/ErrorScope.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace grimhollow {

namespace {

// Texts for the boxes: zero and every digit (so every player count and outside it), signs,
// fractions written out and past where the writers turn to exponents both ways, the edges of
// the 16-bit whole numbers and beyond them, magnitudes past the Single's and the Double's range,
// and no number at all. Their combinations reach each branch of every sentence.
constexpr std::string_view kProbeTexts[] = {
    "",      "0",      "1",     "2",         "3",          "4",     "5",
    "6",     "7",      "8",     "9",         "10",         "-1",    "-7",
    "0.5",   "-0.5",   "2.5",   "0.000123",  "123.456",    "12345", "-12345",
    "32767", "-32768", "99999", "123456789", "-987654321", "1E20",  "-1E20",
    "1E-20", "-1E-20", "1E300", "-1E300",    "1E-300",     "1E400", "x",
};

// What a box holds when only another is probed: plain digits, which every number box reads.
constexpr std::string_view kDigits = "1";

class Inputs final : public AnswerInputs {
public:
    std::string Text(std::string_view box) const override {
        const auto found = texts.find(box);
        return found == texts.end() ? std::string() : std::string(found->second);
    }
    bool IsChecked(std::string_view option) const override {
        return std::find(checked.begin(), checked.end(), option) != checked.end();
    }

    std::map<std::string_view, std::string_view, std::less<>> texts;
    std::vector<std::string_view> checked;
};

// Each choice the option groups allow: in each container's group none yet, or one, which stays
// chosen while disabled. A superset of what a player reaches, which is all the answers need.
std::vector<std::vector<std::string_view>> Choices(const WindowEntry& entry) {
    std::map<std::string_view, std::vector<std::string_view>> groups;
    for (const Control& row : entry.controls) {
        if (row.kind == Kind::OptionButton) {
            groups[row.container].push_back(row.name);
        }
    }
    std::vector<std::vector<std::string_view>> choices{{}};
    for (const auto& [container, options] : groups) {
        std::vector<std::vector<std::string_view>> more;
        for (const std::vector<std::string_view>& choice : choices) {
            more.push_back(choice);
            for (const std::string_view option : options) {
                more.push_back(choice);
                more.back().push_back(option);
            }
        }
        choices = std::move(more);
    }
    return choices;
}

// Whether the answer reads its boxes' texts without calling one of them no number.
bool ReadsAsNumbers(const WindowEntry& entry, const Inputs& inputs) {
    try {
        entry.answer(inputs);
    } catch (const CalculationError& error) {
        return error.cause() != CalculationError::Cause::NotANumber;
    }
    return true;
}

} // namespace

void ForEachAnswer(const WindowEntry& entry, const std::function<void(std::string_view)>& heard) {
    if (!entry.answer) {
        return;
    }
    const std::vector<std::string_view> boxes = Boxes(entry);
    constexpr std::size_t kTexts = std::size(kProbeTexts);
    std::size_t combinations = 1;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        combinations *= kTexts;
    }
    Inputs inputs;
    for (const std::vector<std::string_view>& choice : Choices(entry)) {
        inputs.checked = choice;
        for (std::size_t combination = 0; combination < combinations; ++combination) {
            std::size_t rest = combination;
            for (const std::string_view box : boxes) {
                inputs.texts[box] = kProbeTexts[rest % kTexts];
                rest /= kTexts;
            }
            const std::optional<std::string> shown =
                RunInErrorScope([&] { return entry.answer(inputs); });
            if (shown) {
                heard(*shown);
            }
        }
    }
}

BoxGrammar ProbeBox(const WindowEntry& entry, std::string_view box) {
    if (!entry.answer) {
        return {};
    }
    Inputs inputs;
    for (const std::string_view each : Boxes(entry)) {
        inputs.texts[each] = kDigits;
    }
    // The choices in which every box holding digits reads: where the probed text alone decides.
    std::vector<std::vector<std::string_view>> readable;
    for (const std::vector<std::string_view>& choice : Choices(entry)) {
        inputs.checked = choice;
        if (ReadsAsNumbers(entry, inputs)) {
            readable.push_back(choice);
        }
    }
    // Taken where no such choice calls any of the texts no number.
    const auto takes = [&](std::initializer_list<std::string_view> texts) {
        return std::any_of(texts.begin(), texts.end(), [&](std::string_view text) {
            inputs.texts[box] = text;
            return std::all_of(readable.begin(), readable.end(), [&](const auto& choice) {
                inputs.checked = choice;
                return ReadsAsNumbers(entry, inputs);
            });
        });
    };
    if (readable.empty()) {
        return {};
    }
    return {.digits = true,
            .minus = takes({"-1"}),
            .point = takes({"1.5"}),
            .grouping = takes({"1,000"}),
            .exponent = takes({"1E1", "1e1"})};
}

InputMode InputModeFor(const BoxGrammar& grammar) {
    if (!grammar.digits || grammar.minus || grammar.grouping || grammar.exponent) {
        return InputMode::Text;
    }
    return grammar.point ? InputMode::Decimal : InputMode::Numeric;
}

} // namespace grimhollow
