// The maximum mana and the mana bonus, one text a line.

#include "calculators/ManaRegeneration.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    RequireReferenceAnswer([&] { return ManaRegenerationAnswer(texts[0], texts[1]); },
                           reference::ManaRegenerationAnswer(texts[0], texts[1]), input);
    return 0;
}
