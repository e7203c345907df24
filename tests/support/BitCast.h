#pragma once

// A value's bits as another type of the same size. std::bit_cast would do, but the libc++ of the
// web edition's compiler has none, and the suites run there too; the compilers' own builtin is
// what std::bit_cast stands on.

#include <type_traits>

namespace grimhollow::testing {

template <typename To, typename From> constexpr To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    return __builtin_bit_cast(To, from);
}

} // namespace grimhollow::testing
