// TextToSingle rounds once, straight to the nearest Single, and fails past the Single range.

#include "core/Conversions.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/ReferenceReading.h"

#include <cmath>
#include <cstdlib>

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const std::optional<std::string> clean = CleanNumber(text);
    const float expected = clean ? std::strtof(clean->c_str(), nullptr) : 0.0f;
    const bool overflows = clean && std::isinf(expected);
    try {
        const Single value = TextToSingle(text);
        Require(clean && !overflows, "only a number in the Single range reads", text);
        Require(std::isfinite(value), "a read Single is finite", text);
        Require(value == expected && std::signbit(value) == std::signbit(expected),
                "a read Single is the nearest Single", text);
    } catch (const CalculationError& error) {
        Require(!clean || overflows, "every number in the Single range reads", text);
        Require(error.cause() == (clean ? CalculationError::Cause::Overflow
                                        : CalculationError::Cause::NotANumber),
                "a failed reading names its cause", text);
    }
    return 0;
}
