// SingleToText of every binary32 bit pattern.

#include "core/Conversions.h"
#include "fuzz/WriterChecks.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::uint32_t bits = 0;
    if (size > 0) {
        std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    }
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    grimhollow::fuzz::RequireWrittenValue(value, grimhollow::SingleToText(value), 7);
    return 0;
}
