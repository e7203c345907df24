#pragma once

// The properties the fuzz targets assert, beyond mere survival: the program's answers beside
// the independent reference's, and the number format of every written number.

#include "core/Conversions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace grimhollow::fuzz {

// Reports the broken property with the input that broke it, then aborts so that libFuzzer
// keeps the input as a crash.
[[noreturn]] void Fail(std::string_view property, std::string_view detail);
inline void Require(bool holds, std::string_view property, std::string_view detail) {
    if (!holds) {
        Fail(property, detail);
    }
}

// As Fail, with the answer the program gave beside the one expected.
[[noreturn]] void FailBeside(std::string_view property, std::string_view input,
                             std::string_view answer, std::string_view expected);
inline void RequireSame(std::string_view answer, std::string_view expected,
                        std::string_view property, std::string_view input) {
    if (answer != expected) {
        FailBeside(property, input, answer, expected);
    }
}

// The fuzzer's bytes as text, and as a fixed number of texts separated by newlines (the last
// one keeps any further newline); missing texts are empty.
std::string_view AsText(const std::uint8_t* data, std::size_t size);
std::vector<std::string_view> SplitTexts(std::string_view bytes, std::size_t count);

// A floating value written with at most `digits` significant digits, as the writers do.
bool IsFloatingText(std::string_view text, int digits);

// Whether the conversion reads the text.
template <typename Read> bool Reads(Read read, std::string_view text) {
    try {
        read(text);
        return true;
    } catch (const CalculationError&) {
        return false;
    }
}

} // namespace grimhollow::fuzz
