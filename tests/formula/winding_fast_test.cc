// The hardware search without per-operation checks against the checked
// search: the same turns, length, layers and stop, bit for bit, whenever it
// answers; no answer whenever the checked search ends in a fault; and, for
// finite operands, an answer whenever the checked search does not fault, so
// the fallback stays the exception. At the end, the four searches (checked
// and fast, hardware and integer format) on coils of every magnitude.
#include "formula/winding_fast.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <vector>

#include "emulated_share.h"

namespace aircoil {
namespace {

struct Coil {
  float d, l, Cu, L;  // metres and henries, as the search takes them
};

std::ostream& operator<<(std::ostream& out, const Coil& c) {
  return out << std::hexfloat << c.d << ", " << c.l << ", " << c.Cu << ", " << c.L
             << std::defaultfloat;
}

// The dialogue's conversion of a typed value: the double 0.001 in extended
// precision, one rounding on the store.
float from_milli(float v) { return x87_store(static_cast<long double>(v) * 0.001); }

Coil typed(float d, float l, float Cu, float L) {
  return {from_milli(d), from_milli(l), from_milli(Cu), from_milli(L)};
}

bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool same(const Winding& a, const Winding& b) {
  return a.stop == b.stop && a.condition == b.condition && a.N == b.N && same_bits(a.M, b.M) &&
         same_bits(a.u, b.u);
}

testing::AssertionResult agrees(const Coil& c) {
  const Winding checked = wind_checked<X87Extended>(c.d, c.l, c.Cu, c.L);
  const std::optional<Winding> fast = wind_fast_x87(c.d, c.l, c.Cu, c.L);
  const bool finite =
      std::isfinite(c.d) && std::isfinite(c.l) && std::isfinite(c.Cu) && std::isfinite(c.L);
  const bool fault = checked.stop == WindingStop::fault;
  if (fast && fault) {
    return testing::AssertionFailure() << c << ": answered past a fault in turn " << checked.N;
  }
  if (fast && !same(*fast, checked)) {
    return testing::AssertionFailure()
           << c << ": " << fast->N << " " << std::hexfloat << fast->M << " " << fast->u << " vs "
           << checked.N << " " << checked.M << " " << checked.u;
  }
  if (!fast && finite && !fault) {
    return testing::AssertionFailure() << c << ": fell back without a fault";
  }
  return testing::AssertionSuccess();
}

// The example coils of the search's own tests, as typed in mm and mH: layer
// boundaries on a rounding decision, a wire thicker than the bobbin, the
// first turn alone, a subnormal diameter, the turn limit.
TEST(FastX87Search, AgreesOnTheExampleCoils) {
  // clang-format off
  const std::vector<Coil> coils = {
    //    d       l      Cu     L
    typed(20,     30,    0.5F,  1),
    typed(10,     20,    0.3F,  0.1F),
    typed(20,     30,    0.5F,  0.001F),
    typed(20,     30,    0.5F,  100),
    typed(5,      10,    1,     0.01F),
    typed(10,     10,    20,    1),
    typed(20,     30,    0.5F,  0),
    typed(20,     30,    0.5F,  -5),
    typed(5,      10,    0.2F,  0.01F),
    typed(50,     100,   1,     10),
    typed(0,      20,    0.5F,  1),
    typed(1e-40F, 20,    0.5F,  1),
    typed(20,     30,    0.5F,  1000000),
    typed(20,     -1000, 0.001F, 1),
  };
  // clang-format on
  for (const Coil& c : coils) EXPECT_TRUE(agrees(c));
}

struct Faulting {
  Coil coil;
  FpCondition condition;
  int N;
};

std::ostream& operator<<(std::ostream& out, const Faulting& f) { return out << f.coil; }

// Two conditions often arise in one turn, in either order; the sticky flags
// cannot tell which came first, so the fallback must name it.
class FastX87SearchFaults : public testing::TestWithParam<Faulting> {};

TEST_P(FastX87SearchFaults, FallsBackToTheFirstCondition) {
  const Faulting& f = GetParam();
  const Coil& c = f.coil;
  EXPECT_EQ(wind_fast_x87(c.d, c.l, c.Cu, c.L), std::nullopt);
  const Winding w = wind_in<X87Extended>(c.d, c.l, c.Cu, c.L);
  EXPECT_EQ(w.stop, WindingStop::fault);
  EXPECT_EQ(w.condition, f.condition);
  EXPECT_EQ(w.N, f.N);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BadInputs, FastX87SearchFaults, testing::Values(
  //                d       l   Cu     L         condition                     N
  // Invalid and divide-by-zero in one turn, divide-by-zero first.
  Faulting{typed(10,     0,  0.5F,  1),     FpCondition::divide_by_zero,  1},
  // The same pair, invalid first.
  Faulting{typed(0,      20, 0,     1),     FpCondition::invalid,         1},
  Faulting{typed(0,      0,  0,     0),     FpCondition::invalid,         1},
  Faulting{typed(5,      20, 0,     1),     FpCondition::divide_by_zero,  1},
  Faulting{typed(-0.5F,  0,  0.5F,  1),     FpCondition::invalid,         1},
  Faulting{typed(-0.5F,  20, 0.5F,  1),     FpCondition::divide_by_zero,  1},
  // t + d is zero once the second layer begins, at turn 61.
  Faulting{typed(-1,     30, 0.5F,  1),     FpCondition::divide_by_zero,  61},
  // The wire length leaves the single-precision range.
  Faulting{typed(1,      10, 3e38F, 3e38F), FpCondition::overflow,        27},
  Faulting{typed(3e38F,  10, 0.5F,  3e38F), FpCondition::overflow,        362},
  // Only the new layer's Vd and t overflow, in the turn that reaches the
  // inductance: a store whose value is never used again still counts.
  Faulting{Coil{-1.5e38F, 1, 2.5e38F, 1},   FpCondition::overflow,        1}));
// clang-format on

// With a bobbin diameter of minus two wire diameters, the second layer's
// t + d is zero: its first turn divides by zero. A search that reaches its
// inductance in the turn before must not compute that layer's values.
TEST(FastX87Search, ComputesNoValueOfALayerThatNeverBegins) {
  const Coil bad = typed(-1, 30, 0.5F, 1);
  const auto stop_at = [&](float L) { return wind_checked<X87Extended>(bad.d, bad.l, bad.Cu, L); };
  // Bisect for the largest inductance reached before the fault.
  float lo = 0;
  float hi = bad.L;
  ASSERT_EQ(stop_at(hi).stop, WindingStop::fault);
  for (int i = 0; i < 200; ++i) {
    const float mid = lo + (hi - lo) / 2;
    (stop_at(mid).stop == WindingStop::fault ? hi : lo) = mid;
  }
  const Winding last = stop_at(lo);
  ASSERT_EQ(last.stop, WindingStop::reached);
  ASSERT_EQ(last.N, 60);
  ASSERT_EQ(last.u, 2);  // the second layer was begun in that turn
  EXPECT_TRUE(agrees({bad.d, bad.l, bad.Cu, lo}));
}

// Flags raised before the search, by whatever ran earlier, say nothing
// about it.
TEST(FastX87Search, IgnoresFlagsRaisedBeforeIt) {
  const Coil c = typed(20, 30, 0.5F, 1);
  std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  const std::optional<Winding> fast = wind_fast_x87(c.d, c.l, c.Cu, c.L);
  ASSERT_TRUE(fast.has_value());
  EXPECT_EQ(fast->N, 298);
}

// Not-a-number and infinite operands raise no flag on their way through the
// arithmetic; the checked search decides them.
TEST(FastX87Search, LeavesNonFiniteOperandsToTheCheckedSearch) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float ok_d = from_milli(20);
  const float ok_l = from_milli(30);
  const float ok_Cu = from_milli(0.5F);
  const float ok_L = from_milli(1);
  for (const Coil& c : {Coil{nan, ok_l, ok_Cu, ok_L}, Coil{ok_d, nan, ok_Cu, ok_L},
                        Coil{ok_d, ok_l, -inf, ok_L}, Coil{ok_d, ok_l, ok_Cu, inf}}) {
    EXPECT_EQ(wind_fast_x87(c.d, c.l, c.Cu, c.L), std::nullopt) << c;
    EXPECT_TRUE(agrees(c));
  }
}

// Weighted random coils: sizes a user types, zeros, negative values,
// subnormals, values near the top of the range, and arbitrary bit patterns.
class RandomCoils {
 public:
  explicit RandomCoils(std::uint32_t seed) : random_(seed) {}

  Coil next() { return {value(0.06F), value(0.1F), value(0.003F), value(0.005F)}; }

 private:
  float value(float typical) {
    switch (random_() % 10) {
      case 0: return 0;
      case 1: return -uniform(0, typical);
      case 2: return std::bit_cast<float>(static_cast<std::uint32_t>(random_() % 0x800000U));
      case 3: return uniform(1e37F, 3.4e38F) * (random_() % 2 == 0 ? 1.0F : -1.0F);
      case 4: return std::bit_cast<float>(static_cast<std::uint32_t>(random_()));
      default: return uniform(0, typical);
    }
  }

  float uniform(float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random_);
  }

  std::mt19937 random_;
};

TEST(FastX87Search, AgreesOnRandomCoils) {
  RandomCoils coils(20261222);
  int failures = 0;
  // A tenth of them under an emulator (emulated_share.h).
  for (int i = 0; i < 5000 / testing_share::kEmulatedShare && failures < 5; ++i) {
    const testing::AssertionResult result = agrees(coils.next());
    if (!result) {
      ++failures;
      ADD_FAILURE() << result.message();
    }
  }
}

// How many coils of every magnitude: a small share of a run by hand, for
// which AIRCOIL_COIL_DIFFERENTIAL_COUNT sets more (a million coils take
// about an hour on one core) and AIRCOIL_COIL_DIFFERENTIAL_SEED another
// stream, so that several processes share a run.
long coils_of_every_magnitude(long by_default = 100) {
  const char* env = std::getenv("AIRCOIL_COIL_DIFFERENTIAL_COUNT");
  return env != nullptr ? std::atol(env) : by_default;
}

std::uint32_t coil_seed() {
  const char* env = std::getenv("AIRCOIL_COIL_DIFFERENTIAL_SEED");
  return 20261224U + (env != nullptr ? static_cast<std::uint32_t>(std::atol(env)) : 0U);
}

// The four searches of a coil: checked and fast, on the hardware and on the
// integer format. The integer ones must give the hardware's bits and
// condition; each fast one the checked one's whenever it answers, and an
// answer whenever the checked one does not fault.
testing::AssertionResult all_four_agree(const Coil& c) {
  const Winding checked = wind_checked<X87Extended>(c.d, c.l, c.Cu, c.L);
  const Winding checked_soft = wind_checked<SoftExtended>(c.d, c.l, c.Cu, c.L);
  const std::optional<Winding> fast_soft = wind_fast_soft(c.d, c.l, c.Cu, c.L);
  const bool fault = checked.stop == WindingStop::fault;
  const auto show = [](const Winding& w) {
    return testing::Message() << static_cast<int>(w.stop) << "/" << static_cast<int>(w.condition)
                              << " " << w.N << " " << std::hexfloat << w.M << " " << w.u
                              << std::defaultfloat;
  };
  if (!same(checked_soft, checked)) {
    return testing::AssertionFailure()
           << c << ": checked integer " << show(checked_soft) << ", hardware " << show(checked);
  }
  if (fast_soft.has_value() == fault) {
    return testing::AssertionFailure() << c
                                       << (fault ? ": integer fast answered past a fault"
                                                 : ": integer fast fell back without one");
  }
  if (fast_soft && !same(*fast_soft, checked)) {
    return testing::AssertionFailure()
           << c << ": integer fast " << show(*fast_soft) << ", hardware " << show(checked);
  }
  return agrees(c);
}

// Values typed in millimetres (and millihenries) whose magnitudes are
// spread evenly from 1e-40 to 1e3, subnormal floats among them, with no
// inner diameter in half the coils: most of them a few turns, many the
// turn limit, some a fault.
TEST(SearchesAgree, OnCoilsOfEveryMagnitude) {
  std::mt19937 random(coil_seed());
  const auto magnitude = [&] {
    const float exponent = std::uniform_real_distribution<float>(-40, 3)(random);
    return static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
  };
  int failures = 0;
  for (long i = 0; i < coils_of_every_magnitude() && failures < 5; ++i) {
    const float d = random() % 2 == 0 ? 0.0F : magnitude();
    const float l = magnitude();
    const float Cu = magnitude();
    const float L = magnitude();
    const testing::AssertionResult result = all_four_agree(typed(d, l, Cu, L));
    if (!result) {
      ++failures;
      ADD_FAILURE() << "typed " << d << " " << l << " " << Cu << " " << L << ": "
                    << result.message();
    }
  }
}

// Wires wider than the bobbin is long, so that every turn begins a layer
// (Cu a little to a thousand times l) or nearly every one: the integer
// search computes a turn's inductance only where an estimate cannot rule
// out its stop, so the wanted inductances are those on either side of the
// turn count's threshold, Lpr(n) itself and the float after it, for a
// random n, and one of any magnitude. Magnitudes from 1e-40 to 1e3 mm, no
// inner diameter in half of them.
TEST(SearchesAgree, OnWiresWiderThanTheBobbin) {
  std::mt19937 random(coil_seed() + 1);
  const auto uniform = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  const auto power_of_ten = [](float exponent) {
    return static_cast<float>(std::pow(10.0, static_cast<double>(exponent)));
  };
  int failures = 0;
  // Each coil's bisection winds it some thirty times: fewer of them in CI.
  for (long i = 0; i < coils_of_every_magnitude(20) && failures < 5; ++i) {
    const float l = power_of_ten(uniform(-40, 3));
    const float Cu = l * power_of_ten(uniform(0, 3));
    const float d = random() % 2 == 0 ? 0.0F : power_of_ten(uniform(-40, 3));
    const Coil c = typed(d, l, Cu, 1);
    const int n = static_cast<int>(std::pow(2.0, static_cast<double>(uniform(0, 15))));
    // The largest L that the search reaches by turn n; positive floats are
    // ordered as their bits.
    const auto turns_at = [&](std::uint32_t L) {
      return wind_checked<X87Extended>(c.d, c.l, c.Cu, std::bit_cast<float>(L)).N;
    };
    std::uint32_t lo = 1;
    std::uint32_t hi = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
    while (hi - lo > 1) {
      const std::uint32_t middle = lo + (hi - lo) / 2;
      (turns_at(middle) <= n ? lo : hi) = middle;
    }
    for (const float L : {std::bit_cast<float>(lo), std::bit_cast<float>(lo + 1),
                          from_milli(power_of_ten(uniform(-40, 3)))}) {
      const testing::AssertionResult result = all_four_agree({c.d, c.l, c.Cu, L});
      if (!result) {
        ++failures;
        ADD_FAILURE() << "typed " << d << " " << l << " " << Cu << ", n " << n << ": "
                      << result.message();
      }
    }
  }
}

// The dialogue after a value fails to read: d = 0, and l, Cu and L
// converted from millimetres once more in each cycle, down to zero.
TEST(SearchesAgree, OnTheValuesOfEachLaterCycle) {
  Coil c{0, 30, 0.5F, 1};
  for (int conversions = 1; conversions <= 16; ++conversions) {
    SCOPED_TRACE(conversions);
    c = {0, from_milli(c.l), from_milli(c.Cu), from_milli(c.L)};
    EXPECT_TRUE(all_four_agree(c));
  }
}

}  // namespace
}  // namespace aircoil
