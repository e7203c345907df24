// The melee sentence repeats the strength in 15 digits before the range.

#include "calculators/MeleeDamage.h"
#include "fuzz/DamageFuzz.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    // A missing line gives an empty text, so texts[0] to texts[2] exist for every input.
    const auto texts = SplitTexts(input, 3);
    const std::string answer =
        AnswerInErrorScope([&] { return MeleeDamageAnswer(texts[0], texts[1], texts[2]); },
                           DamageTextsRead(texts), input);
    // The error text carries no sentence to take apart.
    if (answer == kErrorText) {
        return 0;
    }
    const std::string_view rest =
        NumberBetween(answer, "The final damage that a character with strength of ");
    constexpr std::string_view kMiddle = " with this weapon will deal is  ";
    // A rest without data fails the form check below, just as a missing middle part does.
    const std::size_t middle = rest.data() ? rest.find(kMiddle) : std::string_view::npos;
    Require(middle != std::string_view::npos, "the melee sentence's form", answer);
    const std::string_view strength = rest.substr(0, middle);
    RequireFloatingNumber(strength, 15, answer);
    // The typed text goes through the program's own reader and writer, so a strength typed as 050
    // must appear as 50.
    Require(strength == DoubleToText(TextToDouble(texts[0])), "the sentence repeats the strength",
            answer);
    RequireDamageRange(rest.substr(middle + kMiddle.size()), answer);
    return 0;
}
