/*
 * Turns each outcome of a reading, a value or a cause of failure, into one text that can be
 * compared. The reference readings parse a text to its exact value first and round it once
 * afterwards, so a text that is no number and one out of range end in different causes.
 */
#include "fuzz/ReadingChecks.h"

#include <cmath>
#include <cstdio>
#include <optional>

namespace grimhollow::fuzz {

using Cause = CalculationError::Cause;

std::string ReadingText(Double value) {
    char text[32];
    // %a is exact for finite values, so neighbouring Doubles never share a text; the longest
    // finite form takes 24 characters.
    std::snprintf(text, sizeof text, "%a", value);
    return text;
}

std::string ReadingText(Integer value) {
    return std::to_string(value);
}

std::string ReadingText(Cause cause) {
    return std::string("fails: ") + CalculationError(cause).what();
}

std::string ReferenceReading(std::string_view text, reference::BinaryFormat format) {
    const std::optional<reference::ExactNumber> number = reference::ReadExact(text);
    if (!number) {
        return ReadingText(Cause::NotANumber);
    }
    const std::optional<mpq_class> value = reference::RoundToFormat(number->value, format);
    if (!value) {
        return ReadingText(Cause::Overflow);
    }
    // Exact: the rounded value is a Double, and a Single widens to one exactly. The text's sign
    // stays on a zero.
    return ReadingText(std::copysign(value->get_d(), number->negative ? -1.0 : 1.0));
}

std::string ReferenceIntegerReading(std::string_view text) {
    const std::optional<reference::ExactNumber> number = reference::ReadExact(text);
    if (!number) {
        return ReadingText(Cause::NotANumber);
    }
    const std::optional<long> value = reference::RoundToInteger16(number->value);
    if (!value) {
        return ReadingText(Cause::Overflow);
    }
    return ReadingText(static_cast<Integer>(*value));
}

} // namespace grimhollow::fuzz
