#include "inductance/summed_domain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "formula/milli.h"
#include "formula/winding.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"

namespace aircoil {
namespace {

// Ordinary coils, and the thinnest wire beside the widest bobbin the floats
// keep exact: every one of 32767 layers resolved.
TEST(ResolvedLayers, EveryLayerOfOrdinaryCoils) {
  struct Case {
    float d, Cu;  // mm
  };
  // clang-format off
  const Case cases[] = {
    {20, 0.5F},
    {0, 0.5F},         // the first layer at Cu / 2, the second at 3 Cu / 2
    {0, 1e-40F},       // a subnormal wire
    {3e38F, 3e38F},
    {1e6F, 0.01F},
    {1.34e8F, 1},      // D / CU just below 2^27
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu);
    EXPECT_EQ(resolved_layers(from_milli(c.d), from_milli(c.Cu), kMaxTurns), kMaxTurns);
  }
}

// Beside a bobbin 3e16 wire diameters across, the first two layers' radii
// round to one double; further out the difference loses its digits.
TEST(ResolvedLayers, ThinWireBesideAWideBobbin) {
  EXPECT_EQ(resolved_layers(from_milli(3e13F), from_milli(0.001F), kMaxTurns), 1);
  EXPECT_EQ(resolved_layers(from_milli(1e20F), from_milli(0.001F), kMaxTurns), 1);
  // Radii exact while they stay below 2^52 units of half the wire's last
  // bit: a wire of 2^24 - 1 such bits beside a bobbin of radius
  // 2^52 - 2^38 keeps them so for its first 2^14 layers, and then rounds
  // away the half.
  const float Cu = std::ldexp(float{(1 << 24) - 1}, -44);
  const float wide = std::ldexp(float{1 << 14} - 1, -5);
  EXPECT_EQ(resolved_layers(wide, Cu, kMaxTurns), 1 << 14);
  // A single layer is sound whatever the bobbin; more are not.
  EXPECT_TRUE(summed_is_sound(from_milli(1e20F), from_milli(0.001F), 1));
  EXPECT_FALSE(summed_is_sound(from_milli(1e20F), from_milli(0.001F), 2));
  EXPECT_TRUE(summed_is_sound(wide, Cu, 1 << 14));
  EXPECT_FALSE(summed_is_sound(wide, Cu, (1 << 14) + 1));
}

// The pairs of a winding summed one by one in the widest format the machine
// has, each pair's radial distance (p - q) Cu given exactly instead of as a
// difference of radii: what the double sum would be with radii that lose
// nothing. Maxwell's formula by the arithmetic-geometric mean, as in
// inductance/coaxial_rings.h, and each turn's own inductance.
long double exact_distance_sum(float d, float l, float Cu, std::int32_t N) {
  using R = long double;
  const R pi = std::numbers::pi_v<long double>;
  const R mu0 = 4e-7L * pi;
  const auto mutual = [&](R a, R b, R radial, R z) {
    const R s = (a + b) * (a + b) + z * z;
    const R kp = std::sqrt((radial * radial + z * z) / s);
    R A = (1 + kp) / 2;
    R B = std::sqrt(kp);
    R C = 4 * a * b / s / (2 * (1 + kp));
    R sum = 2 * C * C;
    R power = 2;
    for (int n = 0; n < 12; ++n) {
      const R next = (A + B) / 2;
      B = std::sqrt(A * B);
      C = C * C / (4 * next);
      A = next;
      power *= 2;
      sum += power * C * C;
    }
    return mu0 * std::sqrt(s) * (pi / 4) * sum / A;
  };
  struct Turn {
    int layer, k;
  };
  std::vector<Turn> turns;
  const std::vector<std::int32_t> layers = lay_wound_turns(l, Cu, N).layer_turns;
  for (std::size_t j = 0; j < layers.size(); ++j) {
    for (int k = 0; k < layers[j]; ++k) turns.push_back({static_cast<int>(j), k});
  }
  const auto radius = [&](int j) { return R{d} / 2 + (j + 0.5L) * R{Cu}; };
  R sum = 0;
  for (const Turn& p : turns) {
    for (const Turn& q : turns) {
      const R a = radius(p.layer);
      if (&p == &q) {
        sum += mu0 * a * (std::log(8 * a / (R{Cu} / 2)) - 1.75L);
      } else {
        sum += mutual(a, radius(q.layer), (p.layer - q.layer) * R{Cu}, std::abs(p.k - q.k) * R{Cu});
      }
    }
  }
  return sum;
}

// Across the domain's edge, from bobbins a thousand wire diameters across
// to 1e18: wherever the sum gives a value it is that of the radii that
// lose nothing within 1e-9, and beyond about 3e16 it gives none. Three
// layers of three turns, and three of ten (22 turns, 0.001 mm wire).
TEST(SummedDomain, InsideSoundOutsideNotANumber) {
  struct Coil {
    float l, Cu;  // m
    std::int32_t N;
  };
  const Coil coils[] = {{3e-6F, 1e-6F, 9}, {1e-5F, 1e-6F, 22}};
  for (const Coil& c : coils) {
    int given = 0;
    for (double ratio = 1e3; ratio < 1e18; ratio *= 1.7782794) {
      const auto d = static_cast<float>(ratio * c.Cu);
      SCOPED_TRACE(testing::Message() << "D/CU " << ratio << ", N " << c.N);
      const double sum = summed_inductance(d, c.l, c.Cu, c.N, c.Cu / 2.0);
      const std::size_t layers = lay_wound_turns(c.l, c.Cu, c.N).layer_turns.size();
      EXPECT_EQ(std::isnan(sum), !summed_is_sound(d, c.Cu, layers));
      if (ratio > 3e16) {
        EXPECT_TRUE(std::isnan(sum));
      }
      if (std::isnan(sum)) continue;
      ++given;
      const long double exact = exact_distance_sum(d, c.l, c.Cu, c.N);
      EXPECT_LE(std::abs((sum - exact) / exact), 1e-9L);
    }
    EXPECT_GT(given, 20);
  }
}

// The search answers only where its answer's winding is sound, and there
// agrees with summed_inductance: the sum of its N turns reaches L and that
// of N - 1 does not.
TEST(SummedDomain, SearchAgreesWithTheSumWhereItAnswers) {
  struct Case {
    float d, l, Cu, L;  // as typed: mm and mH
    bool answers;
  };
  // clang-format off
  const Case cases[] = {
    {5.07041e+22F, 5.06354e+09F, 2.45854e+06F, 7.6793e+25F, false},
    {1e20F,        0.01F,        0.001F,       1e17F,       true},   // 6 turns, one layer
    {1e20F,        0.01F,        0.001F,       1e19F,       false},
    {1e20F,        0.01F,        0.001F,       1e14F,       true},   // in the first layer
    {1e5F,         0.01F,        0.001F,       100,         true},
    {1e8F,         1,            0.01F,        1e5F,        true},
    {20,           30,           8e-38F,       1,           true},   // a subnormal wire
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.l << " " << c.Cu << " " << c.L);
    const float d = from_milli(c.d);
    const float l = from_milli(c.l);
    const float Cu = from_milli(c.Cu);
    const float L = from_milli(c.L);
    const SummedSearch s = summed_search(d, l, Cu, L, Cu / 2.0);
    if (!c.answers) {
      EXPECT_EQ(s.stop, WindingStop::fault);
      continue;
    }
    ASSERT_EQ(s.stop, WindingStop::reached);
    EXPECT_EQ(s.inductance, summed_inductance(d, l, Cu, s.N, Cu / 2.0));
    EXPECT_GE(s.inductance, L);
    EXPECT_LT(summed_inductance(d, l, Cu, s.N - 1, Cu / 2.0), L);
  }
}

}  // namespace
}  // namespace aircoil
