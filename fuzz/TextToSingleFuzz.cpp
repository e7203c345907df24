// TextToSingle rounds the exact value of a number text once, straight to the nearest Single,
// and fails on every other text and past the Single range, each for its own cause.

#include "fuzz/FuzzChecks.h"
#include "fuzz/ReadingChecks.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    RequireSame(ProgramReading(TextToSingle, text), ReferenceReading(text, reference::kBinary32),
                "the reading is the reference's", text);
    return 0;
}
