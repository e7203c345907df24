#include "core/FloatingText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <fast_float/fast_float.h>
#endif

namespace grimhollow {

#if defined(__cpp_lib_to_chars)

template <typename Floating> std::optional<Floating> NearestFloating(std::string_view number) {
    Floating value = 0;
    if (std::from_chars(number.data(), number.data() + number.size(), value).ec ==
        std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return value;
}

char* WriteScientific(char* first, char* last, double value, int fractionDigits) {
    return std::to_chars(first, last, value, std::chars_format::scientific, fractionDigits).ptr;
}

#else

namespace {

// Any digit before the exponent that is not zero.
bool HasNonzeroDigit(std::string_view number) {
    for (const char c : number.substr(0, number.find_first_of("eE"))) {
        if (c >= '1' && c <= '9') {
            return true;
        }
    }
    return false;
}

} // namespace

// fast_float rounds the exact decimal straight to its type, as std::from_chars does; the C
// library's strtod here misrounds texts just past a halfway point between subnormal numbers. A
// text past the range reads as an infinity, one below it as a zero.
template <typename Floating> std::optional<Floating> NearestFloating(std::string_view number) {
    Floating value = 0;
    fast_float::from_chars(number.data(), number.data() + number.size(), value);
    if (std::isinf(value) || (value == 0 && HasNonzeroDigit(number))) {
        return std::nullopt;
    }
    return value;
}

// The C library writes the exact binary value's digits, rounded in the current (nearest) mode.
char* WriteScientific(char* first, char* last, double value, int fractionDigits) {
    const int written =
        std::snprintf(first, static_cast<std::size_t>(last - first), "%.*e", fractionDigits, value);
    return first + written;
}

#endif

template std::optional<float> NearestFloating<float>(std::string_view number);
template std::optional<double> NearestFloating<double>(std::string_view number);

} // namespace grimhollow
