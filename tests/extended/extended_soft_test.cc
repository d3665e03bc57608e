// The integer implementation of the extended format against the x86
// hardware, which is an independent implementation of the same rounding:
// patterned and weighted random operands, every operation compared bit for
// bit, failures printed in hex, stopping after a few.
#include "extended/extended_soft.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "extended/extended_x87.h"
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

bool normalized(const SoftExtended& v) {
  return v.kind() != SoftExtended::Kind::finite || (v.sig() >> 63) != 0;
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
  // near a tie or a cancellation against `other`, values at the edges of
  // the single-precision range, and the values a search meets at every
  // magnitude: floats of any exponent from the subnormals to the largest,
  // zeros (d = 0), and differences that leave only a few bits.
  long double next(long double other) {
    switch (random_() % 12) {
      case 0: return finite_float();
      case 1: return finite_double();
      case 2:
      case 3: return full(static_cast<int>(random_() % 160) - 80);
      case 4: return near_tie(other);
      case 5: return near_cancel(other);
      case 6: return float_edge();
      case 7: return float_of_any_exponent();
      case 8: return random_() % 2 != 0 ? 0.0L : -0.0L;
      case 9: return cancel_to_few_bits(other);
      case 10: return float_of_any_exponent() * (other == 0 ? 1 : other);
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
  // A float whose exponent field is uniform over every finite one, so that
  // a tenth of them are subnormal: a whole coil of tiny values.
  long double float_of_any_exponent() {
    const auto field = static_cast<std::uint32_t>(random_() % 255);
    std::uint32_t fraction = static_cast<std::uint32_t>(random_()) & 0x7FFFFFU;
    if (field == 0 && fraction == 0) fraction = 1;
    const std::uint32_t sign = random_() % 2 != 0 ? 0x80000000U : 0U;
    return std::bit_cast<float>(sign | (field << 23) | fraction);
  }
  // -other with only its lowest one to eight bits changed, or other itself:
  // a sum that leaves a few bits, or none.
  long double cancel_to_few_bits(long double other) {
    if (!std::isfinite(other) || other == 0) return full(0);
    SoftExtended s = as_soft(other);
    const std::uint64_t sig = s.sig() ^ (random_() & ((std::uint64_t{1} << (random_() % 9)) - 1));
    return -std::ldexp(static_cast<long double>(sig | (std::uint64_t{1} << 63)), s.exp() - 63) *
           (s.negative() ? -1 : 1);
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
    const SoftExtended result = soft_op(as_soft(a), as_soft(b));
    const long double got = as_long_double(result);
    // The same number with a significand lacking bit 63 would compare equal
    // here and break a later division.
    if (!normalized(result)) {
      ++failures;
      ADD_FAILURE() << name << "(" << hex(a) << ", " << hex(b) << "): significand " << std::hex
                    << result.sig() << std::dec << " without bit 63";
    }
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

// The search's own sum of two finite nonzero numbers, on the operands of
// add that are such numbers.
TEST(SoftExtendedAgainstHardware, AddFinite) {
  compare(
      "add_finite", 7, [](long double a, long double b) { return a + b; },
      [](SoftExtended a, SoftExtended b) {
        if (a.kind() != SoftExtended::Kind::finite || b.kind() != SoftExtended::Kind::finite) {
          return SoftExtended::add(a, b);
        }
        return SoftExtended::add_finite(a, b);
      });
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

// Every exponent of a float and a double, the subnormal ones bit by bit:
// exact and normalized, as the quick paths of the search take them.
TEST(SoftExtendedConversions, EveryExponentExactAndNormalized) {
  std::mt19937_64 random(8);
  int failures = 0;
  for (std::uint32_t field = 0; field < 255 && failures < 5; ++field) {
    for (int k = 0; k < 64; ++k) {
      // Subnormals: the lowest set bit of the fraction at each place.
      const std::uint32_t fraction =
          field == 0 ? (std::uint32_t{1} << (k % 23)) | (static_cast<std::uint32_t>(random()) &
                                                         ((std::uint32_t{1} << (k % 23)) - 1))
                     : static_cast<std::uint32_t>(random()) & 0x7FFFFFU;
      const float f =
          std::bit_cast<float>((field << 23) | fraction | (k % 2 != 0 ? 0x80000000U : 0));
      const SoftExtended s(f);
      if (!normalized(s) || !same(as_long_double(s), f)) {
        ++failures;
        ADD_FAILURE() << std::hexfloat << f << ": sig " << std::hex << s.sig();
      }
    }
  }
  // Doubles: the 52 places of a subnormal's top bit, then every normal
  // exponent field.
  for (std::uint64_t i = 0; i < 52 + 2046 && failures < 5; ++i) {
    const std::uint64_t low = random() & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t bits = i < 52
                                   ? (std::uint64_t{1} << i) | (low & ((std::uint64_t{1} << i) - 1))
                                   : ((i - 51) << 52) | low;
    const double d = std::bit_cast<double>(bits);
    const SoftExtended s(d);
    if (!normalized(s) || !same(as_long_double(s), d)) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << d << ": sig " << std::hex << s.sig();
    }
  }
}

}  // namespace
}  // namespace aircoil
