// "Mana Regeneration/second is: " and a number in 7 digits without a bonus, 15 with one.

#include "calculators/ManaRegeneration.h"
#include "fuzz/CalculationTarget.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    const bool everyTextReads = Reads(TextToInteger, texts[0]) && Reads(TextToInteger, texts[1]);
    const std::string answer = AnswerInErrorScope(
        [&] { return ManaRegenerationAnswer(texts[0], texts[1]); }, everyTextReads, input);
    // 16-bit inputs over constant divisors cannot fault.
    Require(!everyTextReads || answer != kErrorText, "readable texts always give an answer", input);
    if (answer != kErrorText) {
        const int digits = TextToInteger(texts[1]) == 0 ? 7 : 15;
        RequireFloatingNumber(NumberBetween(answer, "Mana Regeneration/second is: "), digits,
                              answer);
    }
    return 0;
}
