// Extended-precision arithmetic for the winding search.
//
// Every right-hand side of the search is evaluated in the 80-bit extended
// format (64-bit significand, 15-bit exponent, round to nearest, ties to
// even) and rounded to single precision only when it is stored. This header
// is the only place that knows how that format is obtained: here it is the
// x86 `long double`. A machine without it needs another implementation of
// the same small vocabulary below, and nothing else in the tree changes.
//
// The three conditions that stop a search (an invalid operation, a division
// by zero, an overflow on a store) are raised as sticky flags in `Fpu`, in
// the order the operations run, and never as a trap or a jump: the caller
// decides what a raised condition means.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "aircoil needs long double to be the 80-bit extended format "
              "(64-bit significand); this machine's long double is not");

namespace aircoil {

enum class FpCondition : std::uint8_t {
  none,
  invalid,         // an operation without a defined result, such as 0 / 0
  divide_by_zero,  // a nonzero number divided by zero
  overflow,        // a store whose single-precision result would be infinite
};

// A value in the extended format. Conversions into it are exact: every
// float, every double and every turn count is representable.
class Ext {
 public:
  constexpr Ext(float v) : v_(v) {}         // NOLINT(google-explicit-constructor)
  constexpr Ext(double v) : v_(v) {}        // NOLINT(google-explicit-constructor)
  constexpr Ext(std::int16_t v) : v_(v) {}  // NOLINT(google-explicit-constructor)

  constexpr long double value() const { return v_; }

 private:
  friend class Fpu;
  constexpr explicit Ext(long double v, int /*raw*/) : v_(v) {}
  long double v_;
};

// The arithmetic unit: each operation rounds once to the extended format and
// records the first condition it meets. Later conditions do not replace the
// first, so the recorded one is the one the evaluation order met first.
class Fpu {
 public:
  Ext add(Ext a, Ext b) { return checked(a.v_ + b.v_, a, b); }
  Ext sub(Ext a, Ext b) { return checked(a.v_ - b.v_, a, b); }
  Ext mul(Ext a, Ext b) { return checked(a.v_ * b.v_, a, b); }

  Ext div(Ext a, Ext b) {
    if (b.v_ == 0 && !std::isnan(a.v_)) {
      raise(a.v_ == 0 ? FpCondition::invalid : FpCondition::divide_by_zero);
    }
    return checked(a.v_ / b.v_, a, b);
  }

  // The one rounding to single precision on a store.
  float store(Ext a) {
    const auto f = static_cast<float>(a.v_);
    if (std::isinf(f) && !std::isinf(a.v_)) raise(FpCondition::overflow);
    return f;
  }

  // An ordered comparison: a not-a-number operand is an invalid operation.
  bool less(Ext a, Ext b) {
    if (std::isnan(a.v_) || std::isnan(b.v_)) {
      raise(FpCondition::invalid);
      return false;
    }
    return a.v_ < b.v_;
  }

  FpCondition condition() const { return condition_; }

 private:
  // A not-a-number result from operands that are numbers is an invalid
  // operation (infinity minus infinity, zero times infinity, ...); a
  // not-a-number operand only passes through.
  Ext checked(long double r, Ext a, Ext b) {
    if (std::isnan(r)) [[unlikely]] {
      if (!std::isnan(a.v_) && !std::isnan(b.v_)) raise(FpCondition::invalid);
    }
    return Ext(r, 0);
  }

  void raise(FpCondition c) {
    if (condition_ == FpCondition::none) condition_ = c;
  }

  FpCondition condition_ = FpCondition::none;
};

}  // namespace aircoil
