// TextToDouble gives the Double nearest the exact value of every number text and fails on
// every other text and on every value past the Double range, each for its own cause.

#include "fuzz/FuzzChecks.h"
#include "fuzz/ReadingChecks.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    RequireSame(ProgramReading(TextToDouble, text), ReferenceReading(text, reference::kBinary64),
                "the reading is the reference's", text);
    return 0;
}
