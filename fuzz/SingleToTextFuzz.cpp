// SingleToText of every binary32 bit pattern.

#include "core/Conversions.h"
#include "fuzz/WriterChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto value = grimhollow::fuzz::FromBitPattern<float>(data, size);
    // The float widens to double exactly, so the check rounds the Single's own value to 7 digits.
    grimhollow::fuzz::RequireWrittenValue(value, grimhollow::SingleToText(value), 7);
    return 0;
}
