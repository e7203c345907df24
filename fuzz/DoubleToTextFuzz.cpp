// DoubleToText of every binary64 bit pattern.

#include "core/Conversions.h"
#include "fuzz/WriterChecks.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint64_t bits = 0;
    if (size > 0) {
        std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    }
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    grimhollow::fuzz::RequireWrittenValue(value, grimhollow::DoubleToText(value), 15);
    return 0;
}
