#include "dialogue/decimal_number.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace aircoil {

namespace {

// Far beyond any exponent that still matters (a float lies between 10^-46
// and 10^39), and far from the limits of int64 so sums cannot wrap.
constexpr std::int64_t kSaturated = std::int64_t{1} << 60;

std::int64_t saturate(std::int64_t v) {
  return v > kSaturated ? kSaturated : (v < -kSaturated ? -kSaturated : v);
}

}  // namespace

void DecimalNumber::add_significant(char digit) {
  if (kept_ < kKeptDigits) {
    digits_[kept_++] = digit;
  } else if (digit != '0') {
    dropped_nonzero_ = true;
  }
}

void DecimalNumber::add_integer_digit(char digit) {
  if (kept_ == 0 && digit == '0') return;  // a leading zero
  add_significant(digit);
  point_ = saturate(point_ + 1);
}

void DecimalNumber::add_fraction_digit(char digit) {
  if (kept_ == 0 && digit == '0') {
    point_ = saturate(point_ - 1);
    return;
  }
  add_significant(digit);
}

void DecimalNumber::add_exponent_digit(char digit) {
  // Once saturated the exponent stays there: the product must not wrap.
  exponent_ = exponent_ >= kSaturated / 10 ? kSaturated : exponent_ * 10 + (digit - '0');
}

float DecimalNumber::to_float() const {
  constexpr float kMax = std::numeric_limits<float>::max();
  const float sign = negative_ ? -1.0F : 1.0F;
  if (kept_ == 0) return sign * 0.0F;

  // The value lies in [10^(X-1), 10^X).
  const std::int64_t X = saturate(point_ + (exponent_negative_ ? -exponent_ : exponent_));
  if (X > 39) return sign * kMax;   // at least 10^39
  if (X < -45) return sign * 0.0F;  // below 10^-46, under half of 2^-149

  // "0." digits [1] "e" X: at most 2 + 120 + 1 + 4 bytes.
  std::array<char, 2 + kKeptDigits + 1 + 8> text{};
  char* p = text.data();
  *p++ = '0';
  *p++ = '.';
  for (std::size_t i = 0; i < kept_; ++i) *p++ = digits_[i];
  if (dropped_nonzero_) *p++ = '1';
  *p++ = 'e';
  p = std::to_chars(p, text.data() + text.size(), X).ptr;

  float value = 0;
  const auto r = std::from_chars(text.data(), p, value);
  if (r.ec == std::errc::result_out_of_range) return sign * (X > 0 ? kMax : 0.0F);
  return sign * value;
}

}  // namespace aircoil
