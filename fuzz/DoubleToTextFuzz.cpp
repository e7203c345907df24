// DoubleToText of every binary64 bit pattern.

#include "core/Conversions.h"
#include "fuzz/WriterChecks.h"

// Input shorter than eight bytes still gives a value; NaNs and infinities are checked too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = grimhollow::fuzz::FromBitPattern<double>(data, size);
    grimhollow::fuzz::RequireWrittenValue(value, grimhollow::DoubleToText(value), 15);
    return 0;
}
