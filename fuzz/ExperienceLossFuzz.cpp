// The first byte picks the difficulty option (none, Nightmare, Hell); the rest are the two
// texts, one a line.

#include "calculators/ExperienceLoss.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int option = data[0] % 3;
    const std::string_view input = AsText(data, size);
    const auto texts = SplitTexts(input.substr(1), 2);
    RequireReferenceAnswer(
        [&] { return ExperienceLossAnswer(texts[0], texts[1], static_cast<Difficulty>(option)); },
        reference::ExperienceLossAnswer(texts[0], texts[1],
                                        static_cast<reference::LossDifficulty>(option)),
        input);
    return 0;
}
