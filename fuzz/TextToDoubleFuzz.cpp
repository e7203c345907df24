// TextToDouble gives the correctly rounded finite Double of every number text and fails on
// every other text and on every value past the Double range.

#include "core/Conversions.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/ReferenceReading.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const std::optional<std::string> clean = CleanNumber(text);
    errno = 0;
    const double expected = clean ? std::strtod(clean->c_str(), nullptr) : 0.0;
    const bool overflows = clean && std::isinf(expected);
    try {
        const Double value = TextToDouble(text);
        Require(clean && !overflows, "only a number in the Double range reads", text);
        Require(std::isfinite(value), "a read Double is finite", text);
        Require(value == expected && std::signbit(value) == std::signbit(expected),
                "a read Double is the nearest Double", text);
    } catch (const CalculationError& error) {
        Require(!clean || overflows, "every number in the Double range reads", text);
        Require(error.cause() == (clean ? CalculationError::Cause::Overflow
                                        : CalculationError::Cause::NotANumber),
                "a failed reading names its cause", text);
    }
    return 0;
}
