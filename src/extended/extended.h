// Extended-precision arithmetic for the winding search.
//
// Every right-hand side of the search is evaluated in the 80-bit extended
// format (64-bit significand, round to nearest, ties to even) and rounded to
// single precision only when it is stored. Two implementations give the
// same bits: the x86 `long double` (extended_x87.h), and an integer one for
// every other machine (extended_soft.h). This header picks one, as `Ext`;
// AIRCOIL_SOFT_EXTENDED forces the integer one anywhere.
//
// The three conditions that stop a search (an invalid operation, a division
// by zero, an overflow on a store) are raised as sticky flags in `Fpu`, in
// the order the operations run, and never as a trap or a jump: the caller
// decides what a raised condition means.
#pragma once

#include <cmath>
#include <cstdint>

#include "extended/extended_soft.h"
#include "extended/extended_x87.h"

namespace aircoil {

#if defined(AIRCOIL_SOFT_EXTENDED)
using Ext = SoftExtended;
#else
static_assert(kLongDoubleIsExtended,
              "long double is not the 80-bit extended format on this machine: "
              "configure with -DAIRCOIL_SOFT_EXTENDED=ON");
using Ext = X87Extended;
#endif

enum class FpCondition : std::uint8_t {
  none,
  invalid,         // an operation without a defined result, such as 0 / 0
  divide_by_zero,  // a nonzero number divided by zero
  overflow,        // a store whose single-precision result would be infinite
};

// The arithmetic unit over an implementation X of the extended format: each
// operation rounds once and records the first condition it meets. Later
// conditions do not replace the first, so the recorded one is the one the
// evaluation order met first. Conversions into X are exact: every float,
// every double and every turn count is representable.
template <class X>
class BasicFpu {
 public:
  X add(X a, X b) { return checked(X::add(a, b), a, b); }
  X sub(X a, X b) { return checked(X::sub(a, b), a, b); }
  X mul(X a, X b) { return checked(X::mul(a, b), a, b); }

  X div(X a, X b) {
    if (b.is_zero() && !a.is_nan()) {
      raise(a.is_zero() ? FpCondition::invalid : FpCondition::divide_by_zero);
    }
    return checked(X::div(a, b), a, b);
  }

  // The one rounding to single precision on a store.
  float store(X a) {
    const float f = a.to_float();
    if (std::isinf(f) && !a.is_infinite()) raise(FpCondition::overflow);
    return f;
  }

  // An ordered comparison: a not-a-number operand is an invalid operation.
  bool less(X a, X b) {
    if (a.is_nan() || b.is_nan()) {
      raise(FpCondition::invalid);
      return false;
    }
    return X::less(a, b);
  }

  FpCondition condition() const { return condition_; }

 private:
  // A not-a-number result from operands that are numbers is an invalid
  // operation (infinity minus infinity, zero times infinity, ...); a
  // not-a-number operand only passes through.
  X checked(X r, X a, X b) {
    if (r.is_nan() && !a.is_nan() && !b.is_nan()) raise(FpCondition::invalid);
    return r;
  }

  void raise(FpCondition c) {
    if (condition_ == FpCondition::none) condition_ = c;
  }

  FpCondition condition_ = FpCondition::none;
};

using Fpu = BasicFpu<Ext>;

}  // namespace aircoil
