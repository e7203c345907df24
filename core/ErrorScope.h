#pragma once

// The Calculate handler's error scope: any failure of a calculation becomes the error text,
// so the result label shows either the whole answer or this text, never a partial sentence.

#include <string>
#include <string_view>
#include <utility>

namespace grimhollow {

inline constexpr std::string_view kErrorText = "Please enter a valid number.";

template <typename Calculation> std::string RunInErrorScope(Calculation&& calculation) {
    try {
        return std::forward<Calculation>(calculation)();
    } catch (...) {
        return std::string(kErrorText);
    }
}

} // namespace grimhollow
