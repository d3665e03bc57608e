// The integer implementation of the extended format against the x86
// hardware, which is an independent implementation of the same rounding:
// patterned and weighted random operands, every operation compared bit for
// bit, failures printed in hex, stopping after a few.
#include "coil/extended_soft.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "coil/extended_x87.h"
#include "x87_reference.h"

namespace aircoil {
namespace {

// How many operations of each kind; AIRCOIL_DIFFERENTIAL_COUNT sets more for
// a long run by hand.
long operations() {
  const char* env = std::getenv("AIRCOIL_DIFFERENTIAL_COUNT");
  return env != nullptr ? std::atol(env) : 1'000'000;
}

struct Pair {
  long double hw;
  SoftExtended soft;
};

using x87_reference::as_long_double;
using x87_reference::as_soft;

// Same value, same sign of zero, or both not a number.
bool same(long double a, long double b) {
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
  return a == b && std::signbit(a) == std::signbit(b);
}

std::string hex(long double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%La", v);
  return buf;
}

class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  // Weighted: random floats and doubles, full 64-bit significands, values
  // near a tie or a cancellation against `other`, and values at the edges
  // of the single-precision range.
  long double next(long double other) {
    switch (random_() % 8) {
      case 0: return finite_float();
      case 1: return finite_double();
      case 2:
      case 3: return full(static_cast<int>(random_() % 160) - 80);
      case 4: return near_tie(other);
      case 5: return near_cancel(other);
      case 6: return float_edge();
      default: return full(static_cast<int>(random_() % 40) - 20) * (random_() % 2 ? 1 : -1);
    }
  }

  long double float_edge() {
    // Exponents from below the subnormals to above the largest float, with
    // significands cut to a tie of the float below, or random.
    const int e = (random_() % 2 != 0) ? -152 + static_cast<int>(random_() % 30)
                                       : 124 + static_cast<int>(random_() % 6);
    std::uint64_t sig = random_() | (std::uint64_t{1} << 63);
    if (random_() % 3 == 0) {
      const int cut = 40 + static_cast<int>(random_() % 24);  // a round bit, nothing after
      sig = (sig >> cut << cut) | (std::uint64_t{1} << (cut - 1));
      sig &= ~((std::uint64_t{1} << (cut - 1)) - 1);
    }
    const long double m = std::ldexp(static_cast<long double>(sig), e - 63);
    return random_() % 2 != 0 ? -m : m;
  }

 private:
  long double finite_float() {
    for (;;) {
      const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      if (std::isfinite(f)) return f;
    }
  }
  long double finite_double() {
    for (;;) {
      const double d = std::bit_cast<double>(random_());
      if (std::isfinite(d)) return d;
    }
  }
  long double full(int e) {
    const std::uint64_t sig = random_() | (std::uint64_t{1} << 63);
    return std::ldexp(static_cast<long double>(sig), e - 63);
  }
  // Lands at or just around the round bit of `other`.
  long double near_tie(long double other) {
    if (!std::isfinite(other) || other == 0) return full(0);
    int e = 0;
    std::frexp(other, &e);
    const int shift = 63 + static_cast<int>(random_() % 5);
    std::uint64_t sig = std::uint64_t{1} << 63;
    if (random_() % 2 != 0) sig |= random_() >> (random_() % 64);
    return std::ldexp(static_cast<long double>(sig), e - 1 - shift - 63) * (random_() % 2 ? 1 : -1);
  }
  // Nearly -other: the low bits differ, so most of the significand cancels.
  long double near_cancel(long double other) {
    if (!std::isfinite(other) || other == 0) return full(0);
    SoftExtended s = as_soft(other);
    std::uint64_t sig = s.sig() ^ (random_() >> (random_() % 63 + 1));
    sig |= std::uint64_t{1} << 63;
    const int e = s.exp() + static_cast<int>(random_() % 3) - 1;
    return -std::ldexp(static_cast<long double>(sig), e - 63) * (s.negative() ? -1 : 1);
  }

  std::mt19937_64 random_;
};

template <class HwOp, class SoftOp>
void compare(const char* name, std::uint64_t seed, HwOp hw_op, SoftOp soft_op) {
  Operands operands(seed);
  int failures = 0;
  long double previous = 1;
  for (long i = 0; i < operations() && failures < 5; ++i) {
    const long double a = operands.next(previous);
    const long double b = operands.next(a);
    const long double want = hw_op(a, b);
    const long double got = as_long_double(soft_op(as_soft(a), as_soft(b)));
    if (!same(want, got)) {
      ++failures;
      ADD_FAILURE() << name << "(" << hex(a) << ", " << hex(b) << "): " << hex(got) << ", not "
                    << hex(want);
    }
    // A result feeds the next operands only within a range far inside the
    // hardware's: products of products would otherwise grow towards its
    // limits, which the integer implementation does not share.
    const long double magnitude = std::fabs(want);
    if (magnitude > 0x1p-1000L && magnitude < 0x1p1000L) previous = want;
  }
}

TEST(SoftExtendedAgainstHardware, Add) {
  compare(
      "add", 1, [](long double a, long double b) { return a + b; }, SoftExtended::add);
}

TEST(SoftExtendedAgainstHardware, Sub) {
  compare(
      "sub", 2, [](long double a, long double b) { return a - b; }, SoftExtended::sub);
}

TEST(SoftExtendedAgainstHardware, Mul) {
  compare(
      "mul", 3, [](long double a, long double b) { return a * b; }, SoftExtended::mul);
}

TEST(SoftExtendedAgainstHardware, Div) {
  compare(
      "div", 4, [](long double a, long double b) { return a / b; }, SoftExtended::div);
}

TEST(SoftExtendedAgainstHardware, Less) {
  compare(
      "less", 5, [](long double a, long double b) -> long double { return a < b ? 1 : 0; },
      [](SoftExtended a, SoftExtended b) {
        return SoftExtended(SoftExtended::less(a, b) ? 1.0 : 0.0);
      });
}

// The store: the one rounding to single precision, at the edges of the
// subnormal and the overflow range above all.
TEST(SoftExtendedAgainstHardware, ToFloat) {
  Operands operands(6);
  int failures = 0;
  for (long i = 0; i < operations() && failures < 5; ++i) {
    const long double a = i % 2 == 0 ? operands.float_edge() : operands.next(1);
    const float want = static_cast<float>(a);
    const float got = as_soft(a).to_float();
    if (std::bit_cast<std::uint32_t>(want) != std::bit_cast<std::uint32_t>(got)) {
      ++failures;
      ADD_FAILURE() << "to_float(" << hex(a) << "): " << std::hexfloat << got << ", not " << want;
    }
  }
}

TEST(SoftExtendedConversions, ExactFromFloatDoubleAndTurnCount) {
  const double doubles[] = {
      0.45, 0.64, 0.84, 1e-07, 0.001, -0.0, 4.9406564584124654e-324, 1.7976931348623157e308};
  for (const double d : doubles) {
    EXPECT_TRUE(same(as_long_double(SoftExtended(d)), d)) << d;
  }
  const float floats[] = {3.1415927F, 1e-45F, -3.4028235e38F, 1.17549435e-38F};
  for (const float f : floats) EXPECT_TRUE(same(as_long_double(SoftExtended(f)), f)) << f;
  for (const std::int16_t n :
       {std::int16_t{1}, std::int16_t{298}, std::int16_t{32767}, std::int16_t{-32768}}) {
    EXPECT_TRUE(same(as_long_double(SoftExtended(n)), n)) << n;
  }
}

}  // namespace
}  // namespace aircoil
