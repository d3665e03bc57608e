// A decimal number as the reader takes it, run of digits by run of digits,
// turned into the nearest single-precision value.
//
// Memory is bounded whatever the length of the text: only the digits that
// can still decide the rounding are kept, with a sticky note that a later
// digit was nonzero, and the decimal exponents are saturating counts.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace aircoil {

// Where a number lies against the float range: one that rounds to infinity
// (at or above 2^128 - 2^103, halfway past the largest float) or, though
// not zero, to zero (below half the smallest subnormal) is not its value.
enum class FloatRange : std::uint8_t { inside, too_large, too_small };

class DecimalNumber {
 public:
  // Each run holds digits only and continues the part it is added to; a
  // part may come in any number of runs, empty ones included.
  void set_negative() { negative_ = true; }
  void add_integer_digits(std::string_view run);
  void add_fraction_digits(std::string_view run);
  void set_exponent_negative() { exponent_negative_ = true; }
  void add_exponent_digits(std::string_view run);

  // Rounded once to the nearest float, ties to even. A magnitude above the
  // largest finite float gives that float with the number's sign; one below
  // half the smallest subnormal gives zero with the number's sign.
  float to_float() const { return rounded().value; }

  // The same, and whether that float stands for a number outside the range.
  struct Rounded {
    float value = 0;
    FloatRange range = FloatRange::inside;
  };
  Rounded rounded() const;

  // A float halfway point is an odd multiple of 2^-150 at the finest, below
  // 2^25 times that; its decimal expansion, odd times 5^150, has at most 113
  // significant digits. With more digits kept than that, no halfway point
  // and no float lies strictly between the kept prefix and the true value,
  // so the prefix and one nonzero digit after it round as the whole text.
  static constexpr std::size_t kKeptDigits = 120;

 private:
  void add_significant(std::string_view run);

  bool negative_ = false;
  std::array<char, kKeptDigits> digits_{};
  std::size_t kept_ = 0;  // significant digits kept, from the first nonzero
  bool dropped_nonzero_ = false;
  // The value is 0.d1d2d3... times 10^point_; saturating.
  std::int64_t point_ = 0;
  bool exponent_negative_ = false;
  std::int64_t exponent_ = 0;  // saturating
};

}  // namespace aircoil
