// The dexterity and the item bonus, one text a line.

#include "calculators/AttackRating.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

// The lambda captures the texts by reference and is run twice within the call, to check that the
// answer repeats. The whole input goes along for failure messages.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    RequireReferenceAnswer([&] { return AttackRatingAnswer(texts[0], texts[1]); },
                           reference::AttackRatingAnswer(texts[0], texts[1]), input);
    return 0;
}
