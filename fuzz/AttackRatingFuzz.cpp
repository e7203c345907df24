// "Attack rating is: " and a whole number in 7 digits, or the error text.

#include "calculators/AttackRating.h"
#include "fuzz/CalculationTarget.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    const std::string answer =
        AnswerInErrorScope([&] { return AttackRatingAnswer(texts[0], texts[1]); },
                           Reads(TextToInteger, texts[0]) && Reads(TextToInteger, texts[1]), input);
    if (answer != kErrorText) {
        const std::string_view number = NumberBetween(answer, "Attack rating is: ");
        RequireWholeFloatingNumber(number, 7, answer);
        const Double value = TextToDouble(number);
        Require(value >= -32768 && value <= 32767, "an attack rating fits 16 bits", answer);
    }
    return 0;
}
