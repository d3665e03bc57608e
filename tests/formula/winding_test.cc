#include "formula/winding.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "case_name.h"
#include "console/float_text.h"
#include "emulated_share.h"
#include "formula/milli.h"
#include "formula/winding_fast.h"

namespace aircoil {
namespace {

using Search = Winding (*)(float, float, float, float);

// Both implementations of the extended format where the hardware one works,
// whichever the program uses; the program's alone elsewhere. Every result
// below must come out of each.
std::vector<Search> searches() {
  if (kLongDoubleIsExtended) return {wind_in<X87Extended>, wind_in<SoftExtended>};
  return {wind};
}

Winding wind_typed(float d, float l, float Cu, float L, Search search = wind) {
  return search(from_milli(d), from_milli(l), from_milli(Cu), from_milli(L));
}

// Every field alike, the length to the bit.
testing::AssertionResult same_winding(const Winding& a, const Winding& b) {
  if (a.stop == b.stop && a.condition == b.condition && a.N == b.N &&
      std::bit_cast<std::uint32_t>(a.M) == std::bit_cast<std::uint32_t>(b.M) &&
      std::bit_cast<std::uint32_t>(a.u) == std::bit_cast<std::uint32_t>(b.u)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << std::hexfloat << static_cast<int>(a.stop) << " " << a.N << " " << a.M << " " << a.u
         << " vs " << static_cast<int>(b.stop) << " " << b.N << " " << b.M << " " << b.u;
}

// The integer search without a check per operation stands in for the
// checked one: a result it gives is the checked search's to the bit, and
// it gives none where the checked search faults. Returns whether it gave
// one.
bool expect_fast_soft_stands_in(float d, float l, float Cu, float L) {
  SCOPED_TRACE(testing::Message() << std::hexfloat << d << ", " << l << ", " << Cu << ", " << L);
  const Winding checked = wind_checked<SoftExtended>(d, l, Cu, L);
  const std::optional<Winding> fast = wind_fast_soft(d, l, Cu, L);
  if (checked.stop == WindingStop::fault) {
    EXPECT_FALSE(fast.has_value());
  }
  if (fast) {
    EXPECT_TRUE(same_winding(*fast, checked));
  }
  return fast.has_value();
}

bool fast_soft_stands_in_typed(float d, float l, float Cu, float L) {
  return expect_fast_soft_stands_in(from_milli(d), from_milli(l), from_milli(Cu), from_milli(L));
}

struct Reached {
  float d, l, Cu, L;  // as typed: mm, mm, mm, mH
  int N;
  const char* M;  // as the dialogue writes it
  float u;
};

// A failure names the coil as typed and what it should give.
void PrintTo(const Reached& c, std::ostream* out) {
  *out << "d " << c.d << " mm, l " << c.l << " mm, Cu " << c.Cu << " mm, L " << c.L << " mH: N "
       << c.N << ", M " << c.M << ", u " << c.u;
}

// Every turn count and length here sits on a rounding decision: a layer
// capacity just below a whole number (59.999996, 66.666662, 49.99999...),
// a wire thicker than the bobbin, the first turn alone.
class WindingReachesInductance : public testing::TestWithParam<Reached> {};

TEST_P(WindingReachesInductance, TurnsLengthAndLayersExact) {
  const Reached& c = GetParam();
  for (const Search search : searches()) {
    const Winding w = wind_typed(c.d, c.l, c.Cu, c.L, search);
    EXPECT_EQ(w.stop, WindingStop::reached);
    EXPECT_EQ(w.N, c.N);
    EXPECT_EQ(FloatText(w.M).view(), c.M);
    EXPECT_EQ(w.u, c.u);
  }
  EXPECT_TRUE(fast_soft_stands_in_typed(c.d, c.l, c.Cu, c.L));
}

// The reverse calculation winds the same turns: at the search's N it has the
// search's length and layers to the bit, an inductance that reaches the
// wanted one, and one turn fewer falls short of it.
TEST_P(WindingReachesInductance, FirstNTurnsAreTheSearchsTurns) {
  const Reached& c = GetParam();
  const float L = from_milli(c.L);
  const auto first = [&](std::int16_t N, auto wind_n) {
    return wind_n(from_milli(c.d), from_milli(c.l), from_milli(c.Cu), N);
  };
  for (const auto wind_n : {wind_turns_in<X87Extended>, wind_turns_in<SoftExtended>}) {
    if (!kLongDoubleIsExtended && wind_n == wind_turns_in<X87Extended>) continue;
    const Winding search = wind_typed(c.d, c.l, c.Cu, c.L);
    const WoundTurns at_N = first(search.N, wind_n);
    EXPECT_TRUE(same_winding(at_N.winding, search));
    EXPECT_GE(at_N.Lpr, L);
    if (search.N > 1) {
      const WoundTurns before = first(static_cast<std::int16_t>(search.N - 1), wind_n);
      EXPECT_EQ(before.winding.stop, WindingStop::reached);
      EXPECT_LT(before.Lpr, L);
    }
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, WindingReachesInductance, testing::Values(
  //      d     l    Cu      L      N   M             u
  Reached{20,   30,  0.5F,   1,     298, "20.121885",  5},
  Reached{10,   20,  0.3F,   0.1F,  151, "4.981313",   3},
  Reached{20,   30,  0.5F,   0.001F, 10, "0.644026",   1},
  Reached{20,   30,  0.5F,   100,  2220, "205.743607", 38},
  Reached{5,    10,  1,      0.01F,  48, "1.193805",   5},
  Reached{10,   10,  20,     1,      41, "55.386276",  42},
  Reached{20,   30,  0.5F,   0,       1, "0.064403",   1},
  Reached{20,   30,  0.5F,  -5,       1, "0.064403",   1},
  Reached{5,    10,  0.2F,   0.01F,  68, "1.122176",   2},
  Reached{50,   100, 1,      10,    660, "111.589325", 7},
  Reached{0,    20,  0.5F,   1,     721, "10.774127",  19},
  // An inner diameter below the normal range is a number like any other.
  Reached{1e-40F, 20, 0.5F,  1,     721, "10.774127",  19},
  // No inner diameter and values a millionth of a millimetre or less: every
  // layer's values come from its checked steps, which once divided by a
  // sum t + 0 that had lost its top bit (a trap on x86, a hang on arm64).
  Reached{0, 1.3866e-05F, 7.2749e-08F, 1e-06F,     3607, "8.211761e-06", 19},
  Reached{0, 5.552e-07F,  9.6672e-08F, 1.3327e-07F, 231, "1.440164e-06", 41}),
  testing_names::CoilName());
// clang-format on

struct Shrunk {
  int conversions;  // of l, Cu and L from millimetres, with d = 0
  WindingStop stop;
  int N;
  const char* M;
  float u;
};

// A value that fails to read at the first prompt of a later cycle leaves
// d = 0, and every cycle after it converts l, Cu and L from millimetres once
// more, a thousandth each time: 30, 0.5 and 1 reach the subnormal floats
// after 13 conversions and zero after 15.
class WindingOfShrunkValues : public testing::TestWithParam<Shrunk> {};

TEST_P(WindingOfShrunkValues, AsEveryMagnitudeBefore) {
  const Shrunk& c = GetParam();
  float l = 30;
  float Cu = 0.5F;
  float L = 1;
  for (int i = 0; i < c.conversions; ++i) {
    l = from_milli(l);
    Cu = from_milli(Cu);
    L = from_milli(L);
  }
  for (const Search search : searches()) {
    const Winding w = search(0, l, Cu, L);
    EXPECT_EQ(w.stop, c.stop);
    EXPECT_EQ(w.N, c.N);
    EXPECT_EQ(FloatText(w.M).view(), c.M);
    EXPECT_EQ(w.u, c.u);
  }
  EXPECT_EQ(expect_fast_soft_stands_in(0, l, Cu, L), c.stop != WindingStop::fault);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(DialogueAfterAFailedRead, WindingOfShrunkValues, testing::Values(
  //     conversions  stop                    N    M               u
  Shrunk{1,           WindingStop::reached,   961, "12.844365",    17},
  Shrunk{3,           WindingStop::reached,   961, "1.284443e-05", 17},
  Shrunk{6,           WindingStop::reached,   961, "1.284442e-14", 17},
  Shrunk{13,          WindingStop::reached,   961, "1.28444e-35",  17},
  Shrunk{14,          WindingStop::reached,   961, "1.28512e-38",  17},
  // Cu is zero: t + d is zero, and t * 0.64 / 0 is invalid.
  Shrunk{15,          WindingStop::fault,     1,   "0",            1}),
  [](const testing::TestParamInfo<Shrunk>& info) {
    return "conversions_" + std::to_string(info.param.conversions);
  });
// clang-format on

struct Faulting {
  float d, l, Cu, L;
  FpCondition condition;
  int N;  // the turn in which it arose
};

const char* condition_name(FpCondition condition) {
  switch (condition) {
    case FpCondition::none: return "none";
    case FpCondition::invalid: return "invalid";
    case FpCondition::divide_by_zero: return "divide_by_zero";
    case FpCondition::overflow: return "overflow";
  }
  return "?";
}

void PrintTo(const Faulting& c, std::ostream* out) {
  *out << "d " << c.d << " mm, l " << c.l << " mm, Cu " << c.Cu << " mm, L " << c.L
       << " mH: " << condition_name(c.condition) << " in turn " << c.N;
}

// Which condition a bad input meets depends on which operation sees the zero
// first; the name in the fault line follows from it.
class WindingFaults : public testing::TestWithParam<Faulting> {};

TEST_P(WindingFaults, FirstConditionInEvaluationOrder) {
  const Faulting& c = GetParam();
  for (const Search search : searches()) {
    const Winding w = wind_typed(c.d, c.l, c.Cu, c.L, search);
    EXPECT_EQ(w.stop, WindingStop::fault);
    EXPECT_EQ(w.condition, c.condition);
    EXPECT_EQ(w.N, c.N);
  }
  fast_soft_stands_in_typed(c.d, c.l, c.Cu, c.L);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(BadInputs, WindingFaults, testing::Values(
  //       d      l   Cu     L      condition                     N
  Faulting{10,    0,  0.5F,  1,     FpCondition::divide_by_zero,  1},
  Faulting{10,    0,  0,     1,     FpCondition::divide_by_zero,  1},
  Faulting{5,     20, 0,     1,     FpCondition::divide_by_zero,  1},
  Faulting{0,     0,  0,     0,     FpCondition::invalid,         1},
  Faulting{0,     20, 0,     1,     FpCondition::invalid,         1},
  Faulting{-0.5F, 0,  0.5F,  1,     FpCondition::invalid,         1},
  Faulting{-0.5F, 20, 0.5F,  1,     FpCondition::divide_by_zero,  1},
  // The wire length leaves the single-precision range at turn 27.
  Faulting{1,     10, 3e38F, 3e38F, FpCondition::overflow,        27},
  Faulting{3e38F, 10, 0.5F,  3e38F, FpCondition::overflow,        362}),
  testing_names::CoilName());
// clang-format on

// Without a limit these searches would never end: the wanted inductance is
// out of reach, or a negative bobbin length keeps the inductance negative.
TEST(WindingTurnLimit, StopsAfterTheLastTurnASixteenBitCountHolds) {
  for (const Reached& c :
       {Reached{20, 30, 0.5F, 1000000, 0, "", 0}, Reached{20, -1000, 0.001F, 1, 0, "", 0}}) {
    SCOPED_TRACE(testing::Message() << c.d << ", " << c.l << ", " << c.Cu << ", " << c.L);
    const Winding first = wind_typed(c.d, c.l, c.Cu, c.L);
    for (const Search search : searches()) {
      const Winding w = wind_typed(c.d, c.l, c.Cu, c.L, search);
      EXPECT_EQ(w.stop, WindingStop::turn_limit);
      EXPECT_EQ(w.N, kMaxTurns);
      EXPECT_EQ(std::bit_cast<std::uint32_t>(w.M), std::bit_cast<std::uint32_t>(first.M));
      EXPECT_EQ(w.u, first.u);
    }
  }
}

TEST(WindingTurnLimit, ReachingOnTheLastTurnIsNoLimit) {
  // Find an inductance reached exactly at turn 32767: the inductance after
  // it, as the search computes it, is a wanted value it reaches there.
  const Winding at_limit = wind_typed(20, 30, 0.5F, 1000000);
  ASSERT_EQ(at_limit.stop, WindingStop::turn_limit);
  float lo = 0;
  float hi = 1000000;
  for (int i = 0; i < 200; ++i) {
    // Through memory: on i386 a float expression may keep extended
    // precision, and the search would then see another value than lo or hi
    // will hold.
    const volatile float halfway = lo + (hi - lo) / 2;
    const float mid = halfway;
    if (wind_typed(20, 30, 0.5F, mid).stop == WindingStop::turn_limit) {
      hi = mid;
    } else {
      lo = mid;
    }
  }
  const Winding w = wind_typed(20, 30, 0.5F, lo);
  EXPECT_EQ(w.stop, WindingStop::reached);
  EXPECT_EQ(w.N, kMaxTurns);
}

// Random coils, typed as a user might type them, wound by both
// implementations: every turn count, every bit of the length, every layer
// count and every fault condition the same.
TEST(WindingImplementations, SameResultsOnRandomCoils) {
  const std::vector<Search> all = searches();
  if (all.size() < 2) GTEST_SKIP() << "one implementation of the extended format on this machine";
  std::mt19937 random(20261222);
  const auto pick = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  int failures = 0;
  for (int i = 0; i < 3000 && failures < 5; ++i) {
    const float d = random() % 20 == 0 ? 0.0F : pick(0, 60);
    const float l = random() % 20 == 0 ? 0.0F : pick(-5, 100);
    const float Cu = random() % 20 == 0 ? 0.0F : pick(0.02F, 3);
    const float L = pick(-0.1F, 5);
    const Winding a = wind_typed(d, l, Cu, L, all[0]);
    const Winding b = wind_typed(d, l, Cu, L, all[1]);
    if (a.stop != b.stop || a.condition != b.condition || a.N != b.N ||
        std::bit_cast<std::uint32_t>(a.M) != std::bit_cast<std::uint32_t>(b.M) || a.u != b.u) {
      ++failures;
      ADD_FAILURE() << std::hexfloat << d << ", " << l << ", " << Cu << ", " << L << ": " << a.N
                    << " " << a.M << " vs " << b.N << " " << b.M;
    }
  }
}

// The random coils once more, on the integer search without and with its
// checks: a finite input that does not fault never needs the checked run.
TEST(WindingFastSoft, StandsInForTheCheckedSearchOnRandomCoils) {
  std::mt19937 random(20261223);
  const auto pick = [&](float lo, float hi) {
    return std::uniform_real_distribution<float>(lo, hi)(random);
  };
  for (int i = 0; i < 2000 && !HasFailure(); ++i) {
    const float d = random() % 20 == 0 ? 0.0F : pick(-2, 60);
    const float l = random() % 20 == 0 ? 0.0F : pick(-5, 100);
    const float Cu = random() % 20 == 0 ? 0.0F : pick(-0.1F, 3);
    const float L = pick(-0.1F, 5);
    const bool faults =
        wind_checked<SoftExtended>(from_milli(d), from_milli(l), from_milli(Cu), from_milli(L))
            .stop == WindingStop::fault;
    EXPECT_EQ(fast_soft_stands_in_typed(d, l, Cu, L), !faults);
  }
}

// Any bit pattern, in metres: subnormals, infinities, NaNs, the largest
// floats, negative zero, all as often as ordinary lengths.
TEST(WindingFastSoft, StandsInForTheCheckedSearchOnAnyFloats) {
  std::mt19937 random(20261224);
  const auto any = [&] {
    switch (random() % 4) {
      case 0: return std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      case 1: return std::bit_cast<float>(static_cast<std::uint32_t>(random()) & 0x807FFFFFU);
      default: return std::uniform_real_distribution<float>(-0.01F, 0.1F)(random);
    }
  };
  // Many of these run to the turn limit, checked: a few hundred suffice
  // (a tenth of them under an emulator, emulated_share.h).
  for (int i = 0; i < 600 / testing_share::kEmulatedShare && !HasFailure(); ++i) {
    const float d = any();
    const float l = any();
    const float Cu = any();
    const float L = any();
    expect_fast_soft_stands_in(d, l, Cu, L);
  }
}

struct Edge {
  float d, l, Cu, L;  // metres and henries, not as typed
  bool fast;          // whether the run without checks vouches for its result
};

// clang-format off
const Edge kEdges[] = {
  //  d          l          Cu         L          fast
  {0.02F,      0.03F,     0.0005F,   1e3F,      true},   // the turn limit
  {0.02F,      -1,        1e-6F,     1e-3F,     true},   // negative inductance: the turn limit
  {0.02F,      0.03F,     0.0005F,   INFINITY,  true},
  {0.02F,      0.03F,     0.0005F,   -INFINITY, true},
  {0.02F,      0.03F,     0.0005F,   NAN,       false},  // Domain at the last comparison
  {INFINITY,   0.03F,     0.0005F,   1e-3F,     false},
  {0.02F,      INFINITY,  0.0005F,   1e-3F,     false},
  {0.02F,      0.03F,     INFINITY,  1e-3F,     false},
  {0,          0,         0,         0,         false},  // 0 / 0
  {0.01F,      0,         0.0005F,   1e-3F,     false},  // no bobbin length
  {0.01F,      0.02F,     0,         1e-3F,     false},  // no wire
  {-0.0005F,   0.02F,     0.0005F,   1e-3F,     false},  // t + d is zero
  {0.001F,     0.01F,     3e38F,     3e38F,     false},  // the length overflows
  {3e38F,      0.01F,     0.0005F,   3e38F,     false},  // the inductance overflows
  {1e-40F,     1e-40F,    1e-45F,    1e-45F,    true},   // subnormal everywhere
  {1e-45F,     0.02F,     1e-45F,    1e-30F,    true},   // subnormal lengths of a turn
  {-0.0F,      0.02F,     0.0005F,   1e-3F,     true},
  {-0.02F,     0.03F,     0.0005F,   1e-3F,     true},   // a negative inner diameter
  {0.02F,      0.0001F,   0.0005F,   1e-3F,     true},   // a layer for every turn
};
// clang-format on

TEST(WindingFastSoft, StandsInForTheCheckedSearchAtTheEdges) {
  for (const Edge& e : kEdges) {
    EXPECT_EQ(expect_fast_soft_stands_in(e.d, e.l, e.Cu, e.L), e.fast)
        << std::hexfloat << e.d << ", " << e.l << ", " << e.Cu << ", " << e.L;
  }
}

// Within a layer the faster run looks for the turn that stops the search
// by bisection, relying on Lpr never decreasing from turn to turn, and it
// skips a layer whose last turn's Lpr an estimate puts surely below L. The
// wanted inductances here are those at which a turn's Lpr is exactly L, or
// the next float above: the search stops at that turn, or one later, at a
// layer's first and last turns and in between, and on wires wider than the
// bobbin is long, where each turn is a layer of its own.
TEST(WindingFastSoft, StopsWhereLprFirstReachesTheWantedInductance) {
  struct Case {
    float d, l, Cu;  // as typed, mm
    std::vector<int> turns;
  };
  // clang-format off
  const std::vector<Case> cases = {
    //  d   l     Cu     turns n
    {20, 30,   0.5F, {1, 2, 59, 60, 61, 62, 120, 121, 298}},
    {20, 0.4F, 0.5F, {1, 2, 3, 500, 1000}},
    {0,  0.4F, 0.5F, {1, 2, 3, 500, 1000}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const float d = from_milli(c.d);
    const float l = from_milli(c.l);
    const float Cu = from_milli(c.Cu);
    const auto turns_at = [&](float L) { return wind_checked<SoftExtended>(d, l, Cu, L).N; };
    for (const int n : c.turns) {
      SCOPED_TRACE(testing::Message() << c.d << "/" << c.l << "/" << c.Cu << ", turn " << n);
      // The largest L that stops the search by turn n: Lpr(n) itself.
      // Positive floats are ordered as their bits.
      std::uint32_t lo = 1;
      std::uint32_t hi = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::max());
      while (hi - lo > 1) {
        const std::uint32_t middle = lo + (hi - lo) / 2;
        (turns_at(std::bit_cast<float>(middle)) <= n ? lo : hi) = middle;
      }
      for (const std::uint32_t bits : {lo, lo + 1}) {
        const float L = std::bit_cast<float>(bits);
        EXPECT_TRUE(expect_fast_soft_stands_in(d, l, Cu, L));
        EXPECT_EQ(turns_at(L), bits == lo ? n : n + 1);
      }
    }
  }
}

// The arithmetic unit keeps the first condition it meets.
TEST(FpuConditions, FirstOneStays) {
  Fpu x;
  x.div(1.0F, 0.0F);
  x.div(0.0F, 0.0F);
  x.store(x.mul(3e38F, 10.0F));
  EXPECT_EQ(x.condition(), FpCondition::divide_by_zero);
}

TEST(FpuConditions, StoreOverflowsOnlyWhenTheRoundedValueIsInfinite) {
  constexpr float kMax = 3.40282347e+38F;
  Fpu x;
  // Just above the largest float but below the halfway point to 2^128: it
  // rounds down to the largest float.
  EXPECT_EQ(x.store(x.mul(kMax, 1.0000000075)), kMax);
  EXPECT_EQ(x.condition(), FpCondition::none);
  x.store(x.mul(kMax, 2.0));
  EXPECT_EQ(x.condition(), FpCondition::overflow);
}

TEST(FpuConditions, SubnormalResultsAreNoCondition) {
  Fpu x;
  const float tiny = x.store(x.mul(1e-38F, 1e-5));
  EXPECT_GT(tiny, 0.0F);
  EXPECT_LT(tiny, 1.17549435e-38F);
  EXPECT_EQ(x.condition(), FpCondition::none);
}

}  // namespace
}  // namespace aircoil
