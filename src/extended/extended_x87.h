// The extended format as the x86 `long double` holds it: the hardware
// rounds every operation to its 64-bit significand, to nearest, ties to
// even.
#pragma once

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace aircoil {

inline constexpr bool kLongDoubleIsExtended =
    std::numeric_limits<long double>::digits == 64 &&
    std::numeric_limits<long double>::max_exponent == 16384;

// The one rounding of an extended value to single precision, for every
// store of the search. Where float arithmetic may be carried in a wider
// format (FLT_EVAL_METHOD other than 0: i386 without SSE, where g++ keeps a
// float in an 80-bit x87 register and has no standard excess precision for
// C++), a conversion need not round at all; a float in memory has 24 bits
// and no more, so the value goes through one.
inline float x87_store(long double v) {
#if FLT_EVAL_METHOD != 0
  const volatile float in_memory = static_cast<float>(v);
  return in_memory;
#else
  return static_cast<float>(v);
#endif
}

class X87Extended {
 public:
  X87Extended(float v) : v_(v) {}         // NOLINT(google-explicit-constructor)
  X87Extended(double v) : v_(v) {}        // NOLINT(google-explicit-constructor)
  X87Extended(std::int16_t v) : v_(v) {}  // NOLINT(google-explicit-constructor)

  static X87Extended add(X87Extended a, X87Extended b) { return Raw{a.v_ + b.v_}; }
  static X87Extended sub(X87Extended a, X87Extended b) { return Raw{a.v_ - b.v_}; }
  static X87Extended mul(X87Extended a, X87Extended b) { return Raw{a.v_ * b.v_}; }
  static X87Extended div(X87Extended a, X87Extended b) { return Raw{a.v_ / b.v_}; }
  static bool less(X87Extended a, X87Extended b) { return a.v_ < b.v_; }

  float to_float() const { return x87_store(v_); }
  bool is_nan() const { return std::isnan(v_); }
  bool is_zero() const { return v_ == 0; }
  bool is_infinite() const { return std::isinf(v_); }

 private:
  struct Raw {
    long double v;
  };
  X87Extended(Raw r) : v_(r.v) {}  // NOLINT(google-explicit-constructor)
  long double v_;
};

}  // namespace aircoil
