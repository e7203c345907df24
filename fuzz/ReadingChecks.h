#pragma once

// What a reader gives for a text, written out so that the program's reading and the exact
// reference's compare byte for byte: the value in hexadecimal (keeping the sign of a zero), or
// the cause of the failure.

#include "core/Conversions.h"
#include "tests/reference/ExactNumbers.h"

#include <string>
#include <string_view>

namespace grimhollow::fuzz {

std::string ReadingText(Double value);
std::string ReadingText(Integer value);
std::string ReadingText(CalculationError::Cause cause);

template <typename Read> std::string ProgramReading(Read read, std::string_view text) {
    try {
        return ReadingText(read(text));
    } catch (const CalculationError& error) {
        return ReadingText(error.cause());
    }
}

// The text's exact value rounded once into the format, or half to even into 16 bits.
std::string ReferenceReading(std::string_view text, reference::BinaryFormat format);
std::string ReferenceIntegerReading(std::string_view text);

} // namespace grimhollow::fuzz
