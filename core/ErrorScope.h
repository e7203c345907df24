#pragma once

// The Calculate handler's error scope: any failure of a calculation becomes the error text,
// so the result label shows either the whole answer or this text, never a partial sentence.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace grimhollow {

inline constexpr std::string_view kErrorText = "Please enter a valid number.";

// The calculation's sentence, or the error text. A calculation that may give no sentence (the
// window then keeps its label) returns an optional, and none stays none.
template <typename Calculation> auto RunInErrorScope(Calculation&& calculation) {
    using Answer = decltype(std::forward<Calculation>(calculation)());
    try {
        return Answer(std::forward<Calculation>(calculation)());
    } catch (...) {
        return Answer(std::string(kErrorText));
    }
}

} // namespace grimhollow
