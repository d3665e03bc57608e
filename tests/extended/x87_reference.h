// The x86 hardware as the reference for the integer extended format: exact
// conversions between the two, and each operation of the operation stream
// done by the hardware. Meaningful only where long double is the x87
// format (kLongDoubleIsExtended).
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "extended/extended_soft.h"
#include "operation_stream.h"

namespace aircoil::x87_reference {

inline long double as_long_double(const SoftExtended& s) {
  switch (s.kind()) {
    case SoftExtended::Kind::zero: return s.negative() ? -0.0L : 0.0L;
    case SoftExtended::Kind::infinite:
      return s.negative() ? -std::numeric_limits<long double>::infinity()
                          : std::numeric_limits<long double>::infinity();
    case SoftExtended::Kind::nan: return std::numeric_limits<long double>::quiet_NaN();
    case SoftExtended::Kind::finite: break;
  }
  const long double m = std::ldexp(static_cast<long double>(s.sig()), s.exp() - 63);
  return s.negative() ? -m : m;
}

inline SoftExtended as_soft(long double v) {
  if (std::isnan(v)) return SoftExtended(std::numeric_limits<double>::quiet_NaN());
  if (std::isinf(v)) return SoftExtended(v < 0 ? -HUGE_VAL : HUGE_VAL);
  if (v == 0) return SoftExtended(std::signbit(v) ? -0.0 : 0.0);
  int e = 0;
  const long double m = std::frexp(std::fabs(v), &e);  // in [1/2, 1)
  const auto sig = static_cast<std::uint64_t>(std::ldexp(m, 64));
  return SoftExtended::finite(std::signbit(v), e - 1, sig);
}

inline vectors::Result binary(vectors::Operation op, const SoftExtended& a, const SoftExtended& b) {
  const long double x = as_long_double(a);
  const long double y = as_long_double(b);
  switch (op) {
    case vectors::Operation::add: return vectors::value_result(as_soft(x + y));
    case vectors::Operation::sub: return vectors::value_result(as_soft(x - y));
    case vectors::Operation::mul: return vectors::value_result(as_soft(x * y));
    case vectors::Operation::div: return vectors::value_result(as_soft(x / y));
    default: return vectors::truth_result(x < y);
  }
}

inline vectors::Result store(const SoftExtended& a) {
  return vectors::float_result(static_cast<float>(as_long_double(a)));
}

}  // namespace aircoil::x87_reference
