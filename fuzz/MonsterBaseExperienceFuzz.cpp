// "Monster's Base Experience is: " and a whole number in 7 digits, or the error text.

#include "calculators/MonsterBaseExperience.h"
#include "fuzz/CalculationTarget.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    const std::string answer =
        AnswerInErrorScope([&] { return MonsterBaseExperienceAnswer(texts[0], texts[1]); },
                           Reads(TextToDouble, texts[0]) && Reads(TextToInteger, texts[1]), input);
    if (answer != kErrorText) {
        RequireWholeFloatingNumber(NumberBetween(answer, "Monster's Base Experience is: "), 7,
                                   answer);
    }
    return 0;
}
