#include "fuzz/WriterChecks.h"

#include "core/Conversions.h"
#include "fuzz/FuzzChecks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace grimhollow::fuzz {

void RequireWrittenValue(double value, std::string_view text, int digits) {
    char detail[64];
    std::snprintf(detail, sizeof detail, "%a -> ", value);
    const std::string shown = detail + std::string(text);
    if (std::isnan(value)) {
        Require(text == "NaN", "NaN is written NaN", shown);
        return;
    }
    if (std::isinf(value)) {
        Require(text == (value < 0 ? "-Infinity" : "Infinity"), "an infinity is written so", shown);
        return;
    }
    Require(IsFloatingText(text, digits), "a written number is in the number format", shown);
    // The C library rounds the exact binary value to the digits; decimals of at most 15 digits
    // read back to distinct Doubles, so equal readings mean equal digits.
    char rounded[40];
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, value);
    const double expected = std::strtod(rounded, nullptr);
    // The largest Doubles round up past the Double range (1.79769313486232E+308), so their
    // text reads back as an overflow, as the rounded value itself does.
    const bool readsBack = Reads(TextToDouble, text);
    Require(readsBack == std::isfinite(expected),
            "a written number reads back when its rounded value is a Double", shown);
    Require(!readsBack || std::fabs(TextToDouble(text)) == std::fabs(expected),
            "a written number reads back to the value rounded to its digits", shown);
    Require(expected == 0 || std::signbit(value) == (text[0] == '-'),
            "a written number keeps the sign", shown);
}

} // namespace grimhollow::fuzz
