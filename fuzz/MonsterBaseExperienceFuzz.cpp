// The base experience and the player count, one text a line.

#include "calculators/MonsterBaseExperience.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input, 2);
    // The program's answer goes in as a callable, evaluated inside the check, while the
    // reference's is computed before the call. Without a newline in the input, both get an empty
    // second text.
    RequireReferenceAnswer([&] { return MonsterBaseExperienceAnswer(texts[0], texts[1]); },
                           reference::MonsterBaseExperienceAnswer(texts[0], texts[1]), input);
    return 0;
}
