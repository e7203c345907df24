#pragma once

// The two damage windows share their readings and their range's form "min - max".

#include "calculators/MeleeDamage.h"
#include "fuzz/CalculationTarget.h"

namespace grimhollow::fuzz {

inline bool DamageTextsRead(const std::vector<std::string_view>& texts) {
    return Reads(TextToDouble, texts[0]) && Reads(TextToInteger, texts[1]) &&
           Reads(TextToSingle, texts[2]);
}

// "min - max" with both ends 16-bit integer texts.
inline void RequireDamageRange(std::string_view range, std::string_view sentence) {
    const std::size_t dash = range.data() ? range.find(" - ", 1) : std::string_view::npos;
    Require(dash != std::string_view::npos, "the range is \"min - max\"", sentence);
    RequireIntegerNumber(range.substr(0, dash), sentence);
    RequireIntegerNumber(range.substr(dash + 3), sentence);
}

} // namespace grimhollow::fuzz
