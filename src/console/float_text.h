// The text of a single-precision number as `cout` writes it: precision six,
// fixed or scientific notation chosen by the decimal exponent, trailing
// zeros and a bare point removed. Every float has a text: the infinities
// are "inf" and "-inf", a not-a-number "nan" or "-nan" by its sign bit, as
// printf's %g writes them in the C locale. The dialogue never shows one: an
// overflow faults before its result is stored.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace aircoil {

class FloatText {
 public:
  explicit FloatText(float value);
  std::string_view view() const { return {bytes_.data(), size_}; }

 private:
  // The longest text: fixed notation holds at most seven integer digits
  // (every float from 2^23 up is an integer, so 9999999 cannot round up to
  // eight), a point and six decimals, with a sign: 15 bytes. Scientific is
  // shorter: sign, d.dddddd, e-45: 13 bytes.
  std::array<char, 16> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace aircoil
