// The throwing sentence gives the range alone.

#include "calculators/ThrowingDamage.h"
#include "fuzz/DamageFuzz.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 3);
    const std::string answer =
        AnswerInErrorScope([&] { return ThrowingDamageAnswer(texts[0], texts[1], texts[2]); },
                           DamageTextsRead(texts), input);
    if (answer != kErrorText) {
        RequireDamageRange(
            NumberBetween(answer,
                          "The final damage that your character with this weapon will deal is  "),
            answer);
    }
    return 0;
}
