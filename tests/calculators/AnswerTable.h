#pragma once

// The table a calculation's answer tests share: each row the texts typed into the calculator's
// boxes, in the order its answer takes them, and the part of the sentence after its fixed
// prefix, or none for the error text.

#include "core/ErrorScope.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace grimhollow {

template <std::size_t Boxes> struct AnswerRow {
    // The typed texts, then the shown part.
    template <typename... Texts>
    requires(sizeof...(Texts) == Boxes + 1) AnswerRow(Texts... texts) {
        const std::array<const char*, Boxes + 1> all{texts...};
        std::copy_n(all.begin(), Boxes, typed.begin());
        shown = all.back();
    }

    std::array<const char*, Boxes> typed;
    const char* shown; // nullptr: the error text
};

// Readable test names in the test list: the typed texts.
template <std::size_t Boxes> void PrintTo(const AnswerRow<Boxes>& row, std::ostream* os) {
    for (std::size_t i = 0; i < Boxes; ++i) {
        *os << (i > 0 ? ", \"" : "\"") << row.typed[i] << '"';
    }
}

// The answer to the row's texts, as the Calculate handler's error scope gives it.
template <std::size_t Boxes, typename Answer>
void ExpectAnswer(const AnswerRow<Boxes>& row, std::string_view prefix, Answer answer) {
    const std::string shown = RunInErrorScope([&] { return std::apply(answer, row.typed); });
    if (row.shown) {
        EXPECT_EQ(shown, std::string(prefix) + row.shown);
    } else {
        EXPECT_EQ(shown, kErrorText);
    }
}

} // namespace grimhollow
