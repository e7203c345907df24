#pragma once

// Integer arithmetic that fails instead of wrapping, and the floating fault test applied
// where a floating expression is stored or rounded.

#include "core/Conversions.h"

#include <cstdint>
#include <limits>

namespace grimhollow {

// The exact value as an Integer; CalculationError (Overflow) outside 16 bits. Inline, as every
// Integer reading and operation ends here.
inline Integer CheckedInteger(std::int32_t exact) {
    if (exact < std::numeric_limits<Integer>::min() ||
        exact > std::numeric_limits<Integer>::max()) {
        throw CalculationError(CalculationError::Cause::Overflow);
    }
    return static_cast<Integer>(exact);
}

Integer CheckedAdd(Integer a, Integer b);
Integer CheckedSubtract(Integer a, Integer b);
Integer CheckedMultiply(Integer a, Integer b);

// Stores a double-precision result into a Single field: rounds to nearest, and raises
// CalculationError (FloatingFault) for NaN, an infinity, or a magnitude past the Single range.
Single StoreAsSingle(Double value);
// Stores a double-precision result into a Double field: raises for NaN or an infinity.
Double StoreAsDouble(Double value);

} // namespace grimhollow
