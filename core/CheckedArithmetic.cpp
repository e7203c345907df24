#include "core/CheckedArithmetic.h"

#include <cmath>
#include <cstdint>

namespace grimhollow {

// Any two Integers combine exactly in 32 bits (the largest product is 2^30).
Integer CheckedAdd(Integer a, Integer b) {
    return CheckedInteger(std::int32_t{a} + std::int32_t{b});
}

Integer CheckedSubtract(Integer a, Integer b) {
    return CheckedInteger(std::int32_t{a} - std::int32_t{b});
}

Integer CheckedMultiply(Integer a, Integer b) {
    return CheckedInteger(std::int32_t{a} * std::int32_t{b});
}

// The fault test looks at the value alone: every number the calculators read is finite, so an
// invalid operation, a division by zero or an overflow leaves a NaN or an infinity behind.

Single StoreAsSingle(Double value) {
    // For finite IEEE values the conversion rounds to nearest and gives an infinity exactly when
    // the rounded magnitude is past the largest Single.
    const auto stored = static_cast<Single>(StoreAsDouble(value));
    if (std::isinf(stored)) {
        throw CalculationError(CalculationError::Cause::FloatingFault);
    }
    return stored;
}

Double StoreAsDouble(Double value) {
    if (!std::isfinite(value)) {
        throw CalculationError(CalculationError::Cause::FloatingFault);
    }
    return value;
}

} // namespace grimhollow
