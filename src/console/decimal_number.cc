#include "console/decimal_number.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "console/digit_run.h"
#include "console/float_chars.h"

namespace aircoil {

namespace {

// Far beyond any exponent that still matters (a float lies between 10^-46
// and 10^39), and far from the limits of int64 so sums cannot wrap.
constexpr std::int64_t kSaturated = std::int64_t{1} << 60;

std::int64_t saturate(std::int64_t v) {
  return v > kSaturated ? kSaturated : (v < -kSaturated ? -kSaturated : v);
}

// A count of digits as an exponent step, capped where it cannot wrap a sum.
// On a 32-bit machine no count comes near the cap, so the comparison is made
// in 64 bits, where the cap fits.
std::int64_t step(std::size_t count) {
  const auto wide = static_cast<std::uint64_t>(count);
  return wide > std::uint64_t{kSaturated} ? kSaturated : static_cast<std::int64_t>(wide);
}

}  // namespace

void DecimalNumber::add_significant(std::string_view run) {
  const std::size_t kept = std::min(run.size(), kKeptDigits - kept_);
  std::copy_n(run.data(), kept, digits_.data() + kept_);
  kept_ += kept;
  run.remove_prefix(kept);
  if (!dropped_nonzero_ && zero_run_length(run) != run.size()) dropped_nonzero_ = true;
}

void DecimalNumber::add_integer_digits(std::string_view run) {
  if (kept_ == 0) run.remove_prefix(zero_run_length(run));  // leading zeros
  add_significant(run);
  point_ = saturate(point_ + step(run.size()));
}

void DecimalNumber::add_fraction_digits(std::string_view run) {
  if (kept_ == 0) {
    // Zeros before the first significant digit move the point instead.
    const std::size_t zeros = zero_run_length(run);
    point_ = saturate(point_ - step(zeros));
    run.remove_prefix(zeros);
  }
  add_significant(run);
}

void DecimalNumber::add_exponent_digits(std::string_view run) {
  for (const char digit : run) {
    // Once saturated the exponent stays there: the product must not wrap.
    if (exponent_ >= kSaturated / 10) {
      exponent_ = kSaturated;
      return;
    }
    exponent_ = exponent_ * 10 + (digit - '0');
  }
}

DecimalNumber::Rounded DecimalNumber::rounded() const {
  constexpr float kMax = std::numeric_limits<float>::max();
  const float sign = negative_ ? -1.0F : 1.0F;
  if (kept_ == 0) return {sign * 0.0F};
  const Rounded too_large{sign * kMax, FloatRange::too_large};
  const Rounded too_small{sign * 0.0F, FloatRange::too_small};

  // The value lies in [10^(X-1), 10^X).
  const std::int64_t X = saturate(point_ + (exponent_negative_ ? -exponent_ : exponent_));
  if (X > 39) return too_large;   // at least 10^39
  if (X < -45) return too_small;  // below 10^-46, under half of 2^-149

  // "0." digits [1] "e" X: at most 2 + 120 + 1 + 4 bytes.
  std::array<char, 2 + kKeptDigits + 1 + 8> text{};
  char* p = text.data();
  *p++ = '0';
  *p++ = '.';
  for (std::size_t i = 0; i < kept_; ++i) *p++ = digits_[i];
  if (dropped_nonzero_) *p++ = '1';
  *p++ = 'e';
  p = std::to_chars(p, text.data() + text.size(), X).ptr;

  const ReadFloat r = read_float({text.data(), static_cast<std::size_t>(p - text.data())});
  if (r.out_of_range) return X > 0 ? too_large : too_small;
  return {sign * r.value};
}

}  // namespace aircoil
