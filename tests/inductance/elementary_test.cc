#include "inductance/elementary.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace aircoil::elementary {
namespace {

struct LogCase {
  double x;
  double log;
};
struct HypotCase {
  double x;
  double y;
  double hypot;
};
#include "inductance/elementary_reference.inc"

// Within one step of the correctly rounded value: within 1 ulp of the
// exact one, as a step either side of the nearest double is at most that.
::testing::AssertionResult within_one_step(double got, double nearest) {
  if (got == nearest || got == std::nextafter(nearest, -INFINITY) ||
      got == std::nextafter(nearest, INFINITY)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << got << " against " << nearest;
}

TEST(ElementaryLog, WithinOneUlpOfTheReference) {
  int exact = 0;
  for (const LogCase& c : kLogCases) {
    const double got = log(c.x);
    EXPECT_TRUE(within_one_step(got, c.log)) << "log(" << std::hexfloat << c.x << ")";
    exact += got == c.log;
  }
  // A function off by one step everywhere would pass the test above.
  EXPECT_GE(exact, static_cast<int>(std::size(kLogCases)) * 9 / 10);
}

TEST(ElementaryLog, EdgesOfTheDomain) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(log(1.0), 0.0);
  EXPECT_FALSE(std::signbit(log(1.0)));
  EXPECT_EQ(log(0.0), -kInf);
  EXPECT_EQ(log(-0.0), -kInf);
  EXPECT_EQ(log(kInf), kInf);
  EXPECT_TRUE(std::isnan(log(-1.0)));
  EXPECT_TRUE(std::isnan(log(-kInf)));
  EXPECT_TRUE(std::isnan(log(std::numeric_limits<double>::quiet_NaN())));
}

// Every power of two: k ln 2 from the split constant, exact in its high
// part, so log(2^k) is the nearest double or a step from it, and its sign
// and order follow k.
TEST(ElementaryLog, PowersOfTwoRiseWithTheExponent) {
  double before = -INFINITY;
  for (int k = -1074; k <= 1023; ++k) {
    const double got = log(std::ldexp(1.0, k));
    ASSERT_GT(got, before) << "2^" << k;
    ASSERT_EQ(got < 0, k < 0) << "2^" << k;
    before = got;
  }
  EXPECT_TRUE(within_one_step(log(0x1p-1074), -0x1.74385446d71c3p+9));
}

TEST(ElementaryHypot, WithinOneUlpOfTheReference) {
  int exact = 0;
  for (const HypotCase& c : kHypotCases) {
    const double got = hypot(c.x, c.y);
    EXPECT_TRUE(within_one_step(got, c.hypot))
        << "hypot(" << std::hexfloat << c.x << ", " << c.y << ")";
    EXPECT_EQ(hypot(c.y, c.x), got) << "hypot(" << std::hexfloat << c.y << ", " << c.x << ")";
    EXPECT_EQ(hypot(-c.x, c.y), got);
    exact += got == c.hypot;
  }
  EXPECT_GE(exact, static_cast<int>(std::size(kHypotCases)) * 9 / 10);
}

TEST(ElementaryHypot, InfinitiesNaNsAndOverflow) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kMax = std::numeric_limits<double>::max();
  EXPECT_EQ(hypot(kInf, kNaN), kInf);
  EXPECT_EQ(hypot(kNaN, -kInf), kInf);
  EXPECT_TRUE(std::isnan(hypot(kNaN, 1.0)));
  EXPECT_TRUE(std::isnan(hypot(0.0, kNaN)));
  EXPECT_EQ(hypot(kMax, kMax), kInf);  // sqrt(2) times the largest double
  EXPECT_EQ(hypot(0.0, -0.0), 0.0);
  EXPECT_FALSE(std::signbit(hypot(-0.0, -0.0)));
}

// The bits themselves, over arguments of every size, folded into one
// number recorded on x86-64: every machine must find the same.
std::uint64_t fold(std::uint64_t hash, double value) {
  hash ^= std::bit_cast<std::uint64_t>(value);
  return hash * 0x100000001b3ULL;  // FNV-1a's prime
}

TEST(Elementary, TheSameBitsOnEveryMachine) {
  std::uint64_t state = 0x9e3779b97f4a7c15ULL;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (int i = 0; i < 20000; ++i) {
    // xorshift64: the same arguments everywhere, each formed exactly (or
    // by one rounded operation), so that no machine's evaluation of the
    // test's own arithmetic in wider formats changes them.
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    const double wide = std::bit_cast<double>(state & 0x7fefffffffffffffULL);
    const double near_one = 0.5 + static_cast<double>(state >> 12) * 0x1p-52;  // [0.5, 1.5)
    hash = fold(hash, log(wide));
    hash = fold(hash, log(near_one));
    hash = fold(hash, hypot(near_one, wide));
    hash = fold(hash, hypot(near_one, near_one * 0x1p-20 * static_cast<double>(i % 97)));
  }
  EXPECT_EQ(hash, 0xfe21b358c3b66b62ULL) << "recorded on x86-64; got 0x" << std::hex << hash;
}

}  // namespace
}  // namespace aircoil::elementary
