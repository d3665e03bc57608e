// The bits of a float as an integer and back, as std::bit_cast gives them.
// The program has its own because not every standard library it is built
// with has std::bit_cast (the libc++ of the WebAssembly toolchain lacks
// it); the compilers all have the builtin behind it, usable in constant
// expressions as the standard one is.
#pragma once

#include <type_traits>

namespace aircoil {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

}  // namespace aircoil
