// What the survey of a window's answer finds: every character its result label can show, as the
// web page's faces must hold them, and what each box reads, as the phone's keyboard follows.

#include "shell/AnswerSurvey.h"

#include "calculators/CalculatorEntries.h"
#include "core/CalculationError.h"
#include "core/ErrorScope.h"
#include "cube/HoradricCubeTable.h"
#include "tests/support/WorkedExamples.h"

#include <array>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace grimhollow {
namespace {

using testing::CalculatorCase;
using testing::Example;

std::set<char> HeardCharacters(const WindowEntry& entry) {
    std::set<char> heard;
    ForEachAnswer(entry,
                  [&](std::string_view answer) { heard.insert(answer.begin(), answer.end()); });
    return heard;
}

void ExpectHeard(const std::set<char>& heard, const std::string& shown) {
    for (const char c : shown) {
        EXPECT_TRUE(heard.contains(c)) << "'" << c << "' of " << shown;
    }
}

class Typed final : public AnswerInputs {
public:
    std::string Text(std::string_view box) const override {
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i] == box) {
                return texts[i];
            }
        }
        return {};
    }
    bool IsChecked(std::string_view option) const override { return option == chosen; }

    std::vector<std::string_view> boxes;
    std::vector<std::string> texts;
    std::string chosen;
};

// A number text of any size and sign, as a player might type one.
std::string RandomNumber(std::mt19937& random) {
    const auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::string text = below(3) == 0 ? "-" : "";
    for (int digits = 1 + below(12); digits > 0; --digits) {
        text += static_cast<char>('0' + below(10));
    }
    if (below(2) == 0) {
        text += '.';
        for (int digits = 1 + below(8); digits > 0; --digits) {
            text += static_cast<char>('0' + below(10));
        }
    }
    if (below(3) == 0) {
        text += below(2) == 0 ? "E-" : "E";
        text += std::to_string(below(330));
    }
    return text;
}

// Each calculator's worked examples, and the sentences of many random texts, numbers large and
// small of either sign, show no character the survey did not hear.
TEST(ForEachAnswer, HearsEveryCharacterACalculatorShows) {
    std::mt19937 random(1);
    for (const WindowEntry* entry : Calculators()) {
        SCOPED_TRACE(std::string(entry->Name()));
        const std::set<char> heard = HeardCharacters(*entry);
        const CalculatorCase* calculator = testing::WorkedExamplesOf(entry->Name());
        ASSERT_NE(calculator, nullptr);
        std::vector<Example> examples{calculator->example, calculator->another};
        for (const testing::AnswerRow& row : calculator->rows) {
            examples.push_back(row.example);
        }
        for (const Example& example : examples) {
            ExpectHeard(heard, example.shown.toStdString());
        }
        Typed typed;
        typed.boxes = Boxes(*entry);
        std::vector<std::string> choices{""};
        for (const std::string_view option : Options(*entry)) {
            choices.emplace_back(option);
        }
        for (int i = 0; i < 20000; ++i) {
            typed.texts.clear();
            for (std::size_t box = 0; box < typed.boxes.size(); ++box) {
                typed.texts.push_back(RandomNumber(random));
            }
            typed.chosen = choices[static_cast<std::size_t>(i) % choices.size()];
            if (const auto shown = RunInErrorScope([&] { return entry->answer(typed); })) {
                ExpectHeard(heard, *shown);
            }
        }
    }
}

// The cube's whole domain: every formula's answer and the fallback, and nothing else.
TEST(ForEachAnswer, HearsEveryAnswerOfTheCube) {
    std::set<std::string> heard;
    ForEachAnswer(kHoradricCubeWindow, [&](std::string_view answer) { heard.emplace(answer); });
    std::set<std::string> answers{std::string(kCubeFallbackText)};
    for (const CubeFormula& formula : kCubeFormulaTable) {
        answers.emplace(formula.resultText);
    }
    EXPECT_EQ(heard, answers);
}

// A box's own grammar: digits, and whichever of the others it is given.
void Read(std::string_view text, std::string_view alsoTaken) {
    if (text.empty()) {
        throw CalculationError(CalculationError::Cause::NotANumber);
    }
    for (const char c : text) {
        if ((c < '0' || c > '9') && alsoTaken.find(c) == std::string_view::npos) {
            throw CalculationError(CalculationError::Cause::NotANumber);
        }
    }
}

// Until its option is chosen the window asks for it and reads no box. A count of digits; a
// weight with a point; a signed level, read but out of range when negative; a large number
// with grouping and an exponent.
std::optional<std::string> Answer(const AnswerInputs& inputs) {
    if (!inputs.IsChecked("optOn")) {
        return "Choose";
    }
    Read(inputs.Text("Count"), "");
    Read(inputs.Text("Weight"), ".");
    const std::string level = inputs.Text("Level");
    Read(level, "-");
    if (level.starts_with('-')) {
        throw CalculationError(CalculationError::Cause::Overflow);
    }
    Read(inputs.Text("Large"), ",Ee");
    return "Read";
}

constexpr FontSpec kFont{};
constexpr auto kControls = std::to_array<Control>({
    {"optOn", Kind::OptionButton, "On", 0, 0, 500, 200, 0, Look::Plain, kFont},
    {"Count", Kind::TextBox, "", 0, 300, 500, 200, 1, Look::InputBox, kFont},
    {"Weight", Kind::TextBox, "", 0, 600, 500, 200, 2, Look::InputBox, kFont},
    {"Level", Kind::TextBox, "", 0, 900, 500, 200, 3, Look::InputBox, kFont},
    {"Large", Kind::TextBox, "", 0, 1200, 500, 200, 4, Look::InputBox, kFont},
});
const WindowEntry kProbed{.layout = TitledWindowSpec("Probed", 3000, 3000),
                          .kind = WindowKind::Calculator,
                          .controls = kControls,
                          .answer = Answer};

TEST(InputModeFor, DigitPadsWhereTheBoxReadsNoMinusGroupingOrExponent) {
    const struct {
        std::string_view box;
        InputMode mode;
    } cases[] = {{"Count", InputMode::Numeric},
                 {"Weight", InputMode::Decimal},
                 {"Level", InputMode::Text},
                 {"Large", InputMode::Text}};
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.box));
        EXPECT_EQ(InputModeFor(ProbeBox(kProbed, each.box)), each.mode);
    }
    const BoxGrammar large = ProbeBox(kProbed, "Large");
    EXPECT_TRUE(large.digits && large.grouping && large.exponent && !large.minus && !large.point);
    const BoxGrammar level = ProbeBox(kProbed, "Level");
    EXPECT_TRUE(level.digits && level.minus && !level.point && !level.grouping && !level.exponent);
}

// The program's boxes all read one grammar, signs, grouping and exponents among it: each gets the
// letter keyboard, where a minus and a comma can be typed.
TEST(InputModeFor, TheProgramsBoxesReadSignsGroupingAndExponents) {
    for (const WindowEntry* entry : Calculators()) {
        for (const std::string_view box : Boxes(*entry)) {
            SCOPED_TRACE(std::string(entry->Name()) + " " + std::string(box));
            const BoxGrammar grammar = ProbeBox(*entry, box);
            EXPECT_TRUE(grammar.digits && grammar.minus && grammar.point && grammar.grouping &&
                        grammar.exponent);
            EXPECT_EQ(InputModeFor(grammar), InputMode::Text);
        }
    }
}

} // namespace
} // namespace grimhollow
