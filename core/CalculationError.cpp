/*
 * Maps each failure cause to a string literal, so the returned pointer stays valid after the
 * exception is gone.
 */
#include "core/CalculationError.h"

namespace grimhollow {

const char* CalculationError::what() const noexcept {
    switch (cause_) {
    case Cause::NotANumber:
        return "not a number";
    case Cause::Overflow:
        return "value outside the range of its type";
    case Cause::FloatingFault:
        return "floating-point fault";
    }
    // Reached only if cause_ holds none of the three enumerators.
    return "calculation error";
}

} // namespace grimhollow
