#include "inductance/summed_inductance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "formula/milli.h"
#include "inductance/coaxial_rings.h"

namespace aircoil {
namespace {

// Nagaoka's coefficient of a current sheet of radius a and length b, from
// the library's complete elliptic integrals of modulus k = 2a / sqrt(4a^2 +
// b^2) (Rosa and Grover 1912, formula (75)).
double nagaoka(double a, double b) {
  const double k2 = 4 * a * a / (4 * a * a + b * b);
  const double k = std::sqrt(k2);
  const double kp = std::sqrt(1 - k2);
  const double K = std::comp_ellint_1(k);
  const double E = std::comp_ellint_2(k);
  return 4 / (3 * std::numbers::pi * kp) * ((1 - k2) / k2 * (K - E) + E - k);
}

// Rosa's corrections of a sheet to round wire (Rosa and Grover 1912,
// formulas (153) to (155)): A, a turn of wire of diameter w against a strip
// one pitch p wide; B, the turns' mutual inductances against the strips'.
double rosa_a(double pitch, double wire) { return 1.25 - std::log(2 * pitch / wire); }

double rosa_b(int turns) {
  const auto x2lnx = [](double x) { return x > 0 ? x * x * std::log(x) : 0.0; };
  double sum = 0;
  for (int s = 1; s < turns; ++s) {
    const double mean_log = (x2lnx(s + 1) - 2 * x2lnx(s) + x2lnx(s - 1)) / 2 - 1.5;
    sum += (turns - s) * (std::log(s) - mean_log);
  }
  return 2.0 / turns * sum;
}

TEST(SummedInductance, SingleLayerIsNagaokasSheetWithRosasCorrections) {
  struct Case {
    float d, Cu;  // as typed, mm
    std::int32_t N;
  };
  // Touching turns on one layer of a long bobbin: 0.5 mm wire on 20 mm, 0.2
  // on 10, 1 on 40, 0.3 on 20.
  for (const Case& c :
       {Case{20, 0.5F, 60}, Case{10, 0.2F, 100}, Case{40, 1, 30}, Case{20, 0.3F, 200}}) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << " " << c.N);
    const float d = from_milli(c.d);
    const float Cu = from_milli(c.Cu);
    const double a = d / 2.0 + Cu / 2.0;
    const double length = c.N * static_cast<double>(Cu);
    const double sheet = kMu0 * std::numbers::pi * a * a * c.N * c.N / length * nagaoka(a, length);
    const double rosa = sheet - kMu0 * a * c.N * (rosa_a(Cu, Cu) + rosa_b(c.N));
    EXPECT_NEAR(summed_inductance(d, from_milli(1000), Cu, c.N, Cu / 2.0) / rosa, 1, 1e-4);
  }
}

// The grouped sum against every ordered pair of turns one by one, on
// small windings: full and part-filled layers, an outer layer one turn
// longer than an inner one, a layer for every turn.
TEST(SummedInductance, GroupedAsEveryPairOfTurns) {
  struct Case {
    float d, l, Cu;  // as typed, mm
    std::int32_t N;
  };
  for (const Case& c : {Case{20, 3, 0.5F, 23}, Case{10, 1.25F, 0.5F, 17}, Case{5, 1, 1.5F, 6},
                        Case{20, 30, 0.5F, 130}}) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.Cu << " " << c.N);
    const float d = from_milli(c.d);
    const float l = from_milli(c.l);
    const float Cu = from_milli(c.Cu);
    const double rho = Cu / 2.0;
    struct Turn {
      double a, z;
    };
    std::vector<Turn> turns;
    const std::vector<std::int32_t> layers = lay_wound_turns(l, Cu, c.N).layer_turns;
    for (std::size_t j = 0; j < layers.size(); ++j) {
      for (std::int32_t k = 0; k < layers[j]; ++k) {
        turns.push_back({d / 2.0 + (j + 0.5) * Cu, (k + 0.5) * Cu});
      }
    }
    double direct = 0;
    for (const Turn& p : turns) {
      for (const Turn& q : turns) {
        direct += &p == &q ? ring_self_inductance(p.a, rho)
                           : coaxial_mutual(p.a, q.a, std::abs(p.z - q.z));
      }
    }
    EXPECT_NEAR(summed_inductance(d, l, Cu, c.N, rho) / direct, 1, 1e-13);
  }
}

TEST(SummedInductance, GrowsWithEveryTurn) {
  const float d = from_milli(20);
  const float l = from_milli(30);
  const float Cu = from_milli(0.5F);
  double before = 0;
  for (std::int32_t N = 1; N <= 200; ++N) {
    const double now = summed_inductance(d, l, Cu, N, Cu / 2.0);
    EXPECT_GT(now, before) << N;
    before = now;
  }
}

TEST(SummedInductance, OutsideItsDomainNotANumber) {
  const float Cu = from_milli(0.5F);
  for (const float l : {0.0F, -0.03F, std::numeric_limits<float>::infinity()}) {
    EXPECT_TRUE(std::isnan(summed_inductance(0.02F, l, Cu, 10, Cu / 2.0))) << l;
    EXPECT_EQ(summed_search(0.02F, l, Cu, 1e-3F, Cu / 2.0).stop, WindingStop::fault) << l;
  }
  EXPECT_TRUE(std::isnan(summed_inductance(0.02F, 0.03F, 0, 10, 0)));
  EXPECT_TRUE(std::isnan(summed_inductance(-0.02F, 0.03F, Cu, 10, Cu / 2.0)));
  EXPECT_TRUE(std::isnan(spread_inductance(0.02F, 0.03F, Cu, 10, std::nan(""))));
  EXPECT_EQ(summed_inductance(0.02F, 0.03F, Cu, 0, Cu / 2.0), 0);
}

// The largest float at or below a sum: a wanted value the sum of those
// turns reaches, and barely.
float at_or_below(double sum) {
  const auto f = static_cast<float>(sum);
  return f > sum ? std::nextafter(f, 0.0F) : f;
}

struct Target {
  float d, l, Cu;  // as typed, mm
  std::int32_t N;  // the turns whose sum is wanted
};

// clang-format off
const Target kTargets[] = {
  //     d   l    Cu     N
  Target{20, 30,  0.5F,  1},
  Target{20, 30,  0.5F,  10},
  Target{20, 30,  0.5F,  60},    // the first layer's last turn
  Target{20, 30,  0.5F,  61},    // the second's first
  Target{20, 30,  0.5F,  298},
  Target{40, 40,  1.2F,  514},
  Target{5,  5,   1.5F,  40},    // layers of 3 and 4 turns
  Target{10, 1,   1.5F,  7},     // a layer for every turn
};
// clang-format on

// The fewest turns: the sum of N reaches L, that of N - 1 does not, and
// the reported inductance is the sum of N turns to the bit.
TEST(SummedSearch, FewestTurnsThatReach) {
  for (const Target& t : kTargets) {
    SCOPED_TRACE(testing::Message() << t.d << " " << t.l << " " << t.Cu << " " << t.N);
    const float d = from_milli(t.d);
    const float l = from_milli(t.l);
    const float Cu = from_milli(t.Cu);
    const double rho = Cu / 2.0;
    const float L = at_or_below(summed_inductance(d, l, Cu, t.N, rho));
    const SummedSearch s = summed_search(d, l, Cu, L, rho);
    EXPECT_EQ(s.stop, WindingStop::reached);
    EXPECT_EQ(s.N, t.N);
    EXPECT_EQ(s.inductance, summed_inductance(d, l, Cu, s.N, rho));
    EXPECT_GE(s.inductance, L);
    EXPECT_LT(summed_inductance(d, l, Cu, s.N - 1, rho), L);
    // The next float up needs one turn more.
    const float above = std::nextafter(static_cast<float>(s.inductance), 1.0F);
    EXPECT_EQ(summed_search(d, l, Cu, above, rho).N, t.N + 1);
  }
}

TEST(SummedSearch, AnyTargetBelowOneTurnTakesOne) {
  for (const float L : {0.0F, -1.0F, 1e-30F}) {
    const SummedSearch s = summed_search(0.02F, 0.03F, 0.0005F, L, 0.00025);
    EXPECT_EQ(s.stop, WindingStop::reached);
    EXPECT_EQ(s.N, 1);
  }
}

// A long bobbin keeps the limit cheap: 32767 turns on two layers.
TEST(SummedSearch, TurnLimit) {
  const float d = from_milli(20);
  const float l = from_milli(10000);
  const float Cu = from_milli(0.5F);
  const double at_limit = summed_inductance(d, l, Cu, kMaxTurns, Cu / 2.0);
  const SummedSearch beyond =
      summed_search(d, l, Cu, static_cast<float>(at_limit * 1.001), Cu / 2.0);
  EXPECT_EQ(beyond.stop, WindingStop::turn_limit);
  EXPECT_EQ(beyond.N, kMaxTurns);
  EXPECT_EQ(beyond.inductance, at_limit);
  // Reached on the last turn is no limit.
  const SummedSearch last = summed_search(d, l, Cu, at_or_below(at_limit), Cu / 2.0);
  EXPECT_EQ(last.stop, WindingStop::reached);
  EXPECT_EQ(last.N, kMaxTurns);
}

// Spread over the bobbin at exactly the wire's pitch, the turns lie where
// they lie side by side: 64 turns of 2^-11 m on 2^-5 m, one full layer.
TEST(SpreadInductance, AtTheWiresPitchIsSideBySide) {
  const float Cu = 0x1p-11F;
  const float l = 0x1p-5F;
  ASSERT_EQ(lay_wound_turns(l, Cu, 64).layer_turns, std::vector<std::int32_t>{64});
  EXPECT_NEAR(
      spread_inductance(0.02F, l, Cu, 64, Cu / 2.0) / summed_inductance(0.02F, l, Cu, 64, Cu / 2.0),
      1, 1e-14);
}

// The search bisects: that relies on the spread inductance growing with
// the turn count, checked here for every count that fits.
TEST(SpreadInductance, GrowsWithEveryTurnThatFits) {
  struct Case {
    float d, l, Cu;
  };
  for (const Case& c : {Case{20, 30, 0.2F}, Case{5, 160, 1.5F}, Case{40, 5, 0.2F}}) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.Cu);
    const float d = from_milli(c.d);
    const float l = from_milli(c.l);
    const float Cu = from_milli(c.Cu);
    double before = 0;
    for (std::int32_t N = 1; N * static_cast<double>(Cu) <= l; ++N) {
      const double now = spread_inductance(d, l, Cu, N, Cu / 2.0);
      EXPECT_GT(now, before) << N;
      before = now;
    }
  }
}

TEST(SpreadSearch, FewestEvenlySpreadTurnsThatReach) {
  const float d = from_milli(20);
  const float l = from_milli(30);
  const float Cu = from_milli(0.5F);
  for (const std::int32_t N : {1, 2, 10, 30, 59}) {
    SCOPED_TRACE(N);
    const float L = at_or_below(spread_inductance(d, l, Cu, N, Cu / 2.0));
    const SummedSearch s = spread_search(d, l, Cu, L, Cu / 2.0);
    EXPECT_EQ(s.stop, WindingStop::reached);
    EXPECT_EQ(s.N, N);
    EXPECT_EQ(s.inductance, spread_inductance(d, l, Cu, N, Cu / 2.0));
    EXPECT_LT(spread_inductance(d, l, Cu, N - 1, Cu / 2.0), L);
  }
}

// 0.03 / 0.0005 in single-precision metres is 59.999996: the 60 turns of
// 0.5 mm that fit on 30 mm, not 59.
TEST(SpreadSearch, TurnLimitAtTheMostThatFit) {
  const float d = from_milli(20);
  const float l = from_milli(30);
  const float Cu = from_milli(0.5F);
  const SummedSearch s = spread_search(d, l, Cu, 1.0F, Cu / 2.0);
  EXPECT_EQ(s.stop, WindingStop::turn_limit);
  EXPECT_EQ(s.N, 60);
  EXPECT_EQ(s.inductance, spread_inductance(d, l, Cu, 60, Cu / 2.0));
  const SummedSearch none = spread_search(d, from_milli(0.4F), Cu, 1e-9F, Cu / 2.0);
  EXPECT_EQ(none.stop, WindingStop::turn_limit);
  EXPECT_EQ(none.N, 0);
}

}  // namespace
}  // namespace aircoil
