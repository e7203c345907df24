// The dexterity, the minimum and the maximum damage, one text a line.

#include "calculators/ThrowingDamage.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 3);
    RequireReferenceAnswer([&] { return ThrowingDamageAnswer(texts[0], texts[1], texts[2]); },
                           reference::ThrowingDamageAnswer(texts[0], texts[1], texts[2]), input);
    return 0;
}
