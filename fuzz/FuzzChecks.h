#pragma once

// The properties the fuzz targets assert, beyond mere survival: the number format of every
// written number, and the sentence forms a calculator window may show.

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

// The fuzzer's bytes as text, and as a fixed number of texts separated by newlines (the last
// one keeps any further newline); missing texts are empty.
std::string_view AsText(const std::uint8_t* data, std::size_t size);
std::vector<std::string_view> SplitTexts(std::string_view bytes, std::size_t count);

// A floating value written with at most `digits` significant digits, as the writers do.
bool IsFloatingText(std::string_view text, int digits);
// A 16-bit integer written without leading zeros or a negative zero.
bool IsIntegerText(std::string_view text);

// The texts a window shows after a Calculate click that are not its sentence.
inline constexpr std::string_view kDifficultyRequest = "Please Select a Diffeculty Level";

// When the text is exactly prefix + number + suffix, the number part; else none (empty view
// with a null data pointer).
std::string_view NumberBetween(std::string_view text, std::string_view prefix,
                               std::string_view suffix = {});

// Whether the conversion reads the text, as an oracle for the texts of a calculation.
template <typename Read> bool Reads(Read read, std::string_view text) {
    try {
        read(text);
        return true;
    } catch (const CalculationError&) {
        return false;
    }
}

// The checks every calculation target makes on a sentence whose number parts are known.
void RequireFloatingNumber(std::string_view number, int digits, std::string_view sentence);
void RequireIntegerNumber(std::string_view number, std::string_view sentence);
// A floating number text whose value is whole, as a truncated or integral result is.
void RequireWholeFloatingNumber(std::string_view number, int digits, std::string_view sentence);

} // namespace grimhollow::fuzz
