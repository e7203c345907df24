// TextToInteger accepts the same texts as the floating readers and rounds their exact value
// half to even into 16 bits, failing outside them.

#include "fuzz/FuzzChecks.h"
#include "fuzz/ReadingChecks.h"

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    RequireSame(ProgramReading(TextToInteger, text), ReferenceIntegerReading(text),
                "the reading is the reference's", text);
    return 0;
}
