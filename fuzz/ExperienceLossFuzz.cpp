// The first byte picks the difficulty option (none, Nightmare, Hell); the rest are the two
// texts. The answer is the error text, the difficulty request, or "Your Loss is Equal to: "
// and a whole number in 15 digits.

#include "calculators/ExperienceLoss.h"
#include "fuzz/CalculationTarget.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const auto difficulty = static_cast<Difficulty>(data[0] % 3);
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input.substr(1), 2);
    const bool everyTextReads = Reads(TextToDouble, texts[0]) && Reads(TextToDouble, texts[1]);
    const std::string answer =
        AnswerInErrorScope([&] { return ExperienceLossAnswer(texts[0], texts[1], difficulty); },
                           everyTextReads, input);
    if (answer == kErrorText) {
        return 0;
    }
    if (difficulty == Difficulty::None) {
        Require(answer == kDifficultyRequest, "no difficulty gives the request", answer);
        return 0;
    }
    RequireWholeFloatingNumber(NumberBetween(answer, "Your Loss is Equal to: "), 15, answer);
    return 0;
}
