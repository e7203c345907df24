// TextToInteger accepts the same texts as the floating readers and rounds their exact value
// half to even into 16 bits, failing outside them.

#include "core/Conversions.h"
#include "fuzz/FuzzChecks.h"
#include "fuzz/ReferenceReading.h"

#include <cmath>

using namespace grimhollow;
using namespace grimhollow::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = AsText(data, size);
    const std::optional<std::string> clean = CleanNumber(text);
    const bool readsAsDouble = Reads(TextToDouble, text);
    const Double nearest = readsAsDouble ? TextToDouble(text) : 0.0;
    // With at most 15 significant digits a text near a half of an integer in 16 bits is that
    // half exactly when its nearest Double is; with more, the Double may have rounded onto it.
    const bool halfIsExact =
        clean && SignificantDigits(*clean) <= 15 && std::fabs(nearest - std::trunc(nearest)) == 0.5;
    try {
        const Integer value = TextToInteger(text);
        Require(clean && readsAsDouble, "only a number reads as an Integer", text);
        Require(std::fabs(nearest - value) <= 0.5, "an Integer is the nearest whole number", text);
        Require(!halfIsExact || value % 2 == 0, "a half rounds to even", text);
    } catch (const CalculationError& error) {
        const bool beyond =
            nearest >= 32767.5 || nearest < -32768.5 || (nearest == -32768.5 && !halfIsExact);
        Require(!clean || !readsAsDouble || beyond, "every number that rounds into 16 bits reads",
                text);
        Require(error.cause() == (clean ? CalculationError::Cause::Overflow
                                        : CalculationError::Cause::NotANumber),
                "a failed reading names its cause", text);
    }
    return 0;
}
