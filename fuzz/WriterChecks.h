#pragma once

// The writers' property, shared by SingleToText and DoubleToText: the text is in the number
// format and reads back to the value rounded to the writer's significant digits.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace grimhollow::fuzz {

// The floating value whose bit pattern the fuzzer's first bytes give (missing bytes are zero).
template <typename Floating> Floating FromBitPattern(const std::uint8_t* data, std::size_t size) {
    using Bits = std::conditional_t<sizeof(Floating) == 4, std::uint32_t, std::uint64_t>;
    Bits bits = 0;
    if (size > 0) {
        std::memcpy(&bits, data, size < sizeof bits ? size : sizeof bits);
    }
    return std::bit_cast<Floating>(bits);
}

void RequireWrittenValue(double value, std::string_view text, int digits);

} // namespace grimhollow::fuzz
