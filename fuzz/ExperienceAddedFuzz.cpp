// The player count: a count outside 1 to 8 keeps the label, a text that does not read gives
// the error text.

#include "calculators/ExperienceAdded.h"
#include "fuzz/CalculationTarget.h"
#include "tests/reference/ReferenceAnswers.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    RequireReferenceAnswer([&] { return ExperienceAddedAnswer(text); },
                           reference::ExperienceAddedAnswer(text), text);
    return 0;
}
