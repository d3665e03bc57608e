#include "frequency/self_capacitance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace aircoil {
namespace {

// Medhurst's H (pF per cm of diameter) against l/D, for his coils on
// polystyrene rods (eps 2.55), as PHYSICS.md lists them.
struct Medhurst {
  double l_over_d, h;
};
constexpr Medhurst kMedhurst[] = {
    {0.1, 0.96},  {0.15, 0.79}, {0.2, 0.70}, {0.25, 0.64}, {0.3, 0.60}, {0.35, 0.57}, {0.4, 0.54},
    {0.45, 0.52}, {0.5, 0.50},  {0.6, 0.48}, {0.7, 0.47},  {0.8, 0.46}, {0.9, 0.46},  {1, 0.46},
    {1.5, 0.47},  {2, 0.50},    {2.5, 0.56}, {3, 0.61},    {3.5, 0.67}, {4, 0.72},    {4.5, 0.77},
    {5, 0.81},    {6, 0.92},    {7, 1.01},   {8, 1.12},    {9, 1.22},   {10, 1.32},   {15, 1.86},
    {20, 2.36},   {25, 2.9},    {30, 3.4},   {40, 4.6},    {50, 5.8}};

// A coil of 10 cm diameter with a fine pitch (the pitch angle's share is
// under 1e-5), over l/D 0.1 to 50.
TEST(SingleLayerCapacitance, WithinFivePercentOfMedhurst) {
  constexpr double kD = 0.1;
  for (const Medhurst& m : kMedhurst) {
    const double c = single_layer_capacitance(m.l_over_d * kD, kD, 1e-4, 2.55);
    const double want = m.h * 10 * 1e-12;  // H pF/cm times 10 cm
    EXPECT_NEAR(c / want, 1, 0.05) << "l/D = " << m.l_over_d;
  }
}

// A hollow former has less capacitance than a solid one; the pitch angle
// adds 1/cos^2: a pitch of pi D is 45 degrees, twice the capacitance.
TEST(SingleLayerCapacitance, FormerAndPitchAngle) {
  const double hollow = single_layer_capacitance(0.01, 0.01, 1e-6, 1);
  const double solid = single_layer_capacitance(0.01, 0.01, 1e-6, 2.55);
  EXPECT_LT(hollow, solid);
  // The long coil's limit: 4 eps0 l / pi, 0.1127 pF per cm.
  EXPECT_NEAR(single_layer_capacitance(1, 1e-3, 1e-9, 1) / 1e-12, 11.27, 0.02);
  EXPECT_NEAR(single_layer_capacitance(0.01, 0.01, std::acos(-1.0) * 0.01, 1) /
                  single_layer_capacitance(0.01, 0.01, 1e-9, 1),
              2, 1e-9);
}

// The cell: more with a thinner enamel or a higher permittivity; nothing
// for bare copper (no finite value) or an enamel too thick for the cell.
TEST(TurnToTurnCapacitance, FollowsTheEnamel) {
  const double thin = turn_to_turn_capacitance(0.5e-3, 0.52e-3, 3.5);
  const double thick = turn_to_turn_capacitance(0.5e-3, 0.55e-3, 3.5);
  EXPECT_GT(thin, thick);
  EXPECT_GT(turn_to_turn_capacitance(0.5e-3, 0.52e-3, 4), thin);
  // Do/Dc = 1.05, eps 3.5: theta = arccos(1 - ln 1.05 / 3.5) = 0.16713,
  // 3.5 theta / ln 1.05 + cot(theta / 2) - (2 + sqrt 3) = 20.196 eps0.
  EXPECT_NEAR(turn_to_turn_capacitance(1e-3, 1.05e-3, 3.5) / vacuum_permittivity(), 20.196, 0.01);
  EXPECT_TRUE(std::isnan(turn_to_turn_capacitance(0.5e-3, 0.5e-3, 3.5)));
  EXPECT_TRUE(std::isnan(turn_to_turn_capacitance(0.5e-3, 1e-3, 3)));
}

// Equal layers: (4/3) C_ll (m - 1) / m^2, C_ll the facing turns' cells.
TEST(LayeredCapacitance, EqualLayers) {
  const double cell = 100e-12;  // F/m
  const double c = layered_capacitance({10, 10, 10}, 0.02, 1e-3, cell);
  const double pi = std::acos(-1.0);
  const double pairs = 10 * cell * 2 * pi * (0.010 + 1e-3) + 10 * cell * 2 * pi * (0.010 + 2e-3);
  EXPECT_NEAR(c, 4.0 / 3 * pairs / 9, 1e-24);
  EXPECT_EQ(layered_capacitance({10}, 0.02, 1e-3, cell), 0);
}

// The cell with a gap against its integral taken directly: eps0 times
// the smaller of the enamel's eps_r / ln(Do/Dc) and the air's
// 1 / (1 - cos phi + gap / Do) at each angle, over 0 to 30 degrees, by
// Simpson's rule on 20000 panels. The closed form falls as the gap grows
// and meets the touching cell as it closes.
TEST(TurnToTurnCapacitance, WithAGapMeetsItsIntegral) {
  constexpr double kCopper = 0.5e-3;
  constexpr double kOverall = 0.54e-3;
  constexpr double kEps = 3.5;
  const double pi = std::acos(-1.0);
  const auto direct = [&](double gap) {
    const double enamel = kEps / std::log(kOverall / kCopper);
    const auto f = [&](double phi) {
      return std::min(enamel, 1 / (1 - std::cos(phi) + (gap / kOverall)));
    };
    constexpr int kPanels = 20000;
    const double h = pi / 6 / kPanels;
    double sum = f(0) + f(pi / 6);
    for (int i = 1; i < kPanels; ++i) sum += (i % 2 == 1 ? 4 : 2) * f(i * h);
    return sum * h / 3 * vacuum_permittivity();
  };
  double previous = turn_to_turn_capacitance(kCopper, kOverall, kEps);
  // Gaps on both sides of ln(Do/Dc) / eps_r Do = 6.3 um, where the enamel's
  // share of the angles ends.
  for (const double gap : {1e-7, 1e-6, 5e-6, 6e-6, 7e-6, 2e-5, 1e-4, 1e-3}) {
    const double c = turn_to_turn_capacitance(kCopper, kOverall, kEps, gap);
    // The min's corner costs Simpson's rule about 1e-7.
    EXPECT_NEAR(c / direct(gap), 1, 1e-6) << "gap " << gap;
    EXPECT_LT(c, previous) << "gap " << gap;
    previous = c;
  }
  EXPECT_NEAR(turn_to_turn_capacitance(kCopper, kOverall, kEps, 1e-15) /
                  turn_to_turn_capacitance(kCopper, kOverall, kEps),
              1, 1e-9);
  EXPECT_EQ(turn_to_turn_capacitance(kCopper, kOverall, kEps, 0),
            turn_to_turn_capacitance(kCopper, kOverall, kEps));
  EXPECT_TRUE(std::isnan(turn_to_turn_capacitance(0.5e-3, 0.5e-3, 3.5, 1e-4)));
  EXPECT_TRUE(std::isnan(turn_to_turn_capacitance(0.5e-3, 1e-3, 3, 1e-4)));
}

// Square layers at step Cu are the ordinary sum, bit for bit; insulation
// moves the cells out to d/2 + Cu/2 + (j + 1/2)(Cu + T); orthocyclic
// layers of 10, 9, 10 turns touch in 9 + 9 pairs across each gap, at
// (sqrt 3 / 2) Cu a layer.
TEST(LaidLayersCapacitance, SquareInsulatedAndOrthocyclic) {
  const double cell = 100e-12;  // F/m
  const double pi = std::acos(-1.0);
  constexpr double kD = 0.02;
  constexpr double kCu = 1e-3;
  EXPECT_EQ(laid_layers_capacitance({10, 10, 7}, kD, kCu, kCu, false, cell),
            layered_capacitance({10, 10, 7}, kD, kCu, cell));
  const double t = 0.2e-3;
  const double insulated = laid_layers_capacitance({10, 10, 10}, kD, kCu, kCu + t, false, cell);
  const double cells = 10 * cell * 2 * pi * (0.010 + 0.5e-3 + 0.5 * (kCu + t)) +
                       10 * cell * 2 * pi * (0.010 + 0.5e-3 + 1.5 * (kCu + t));
  EXPECT_NEAR(insulated, 4.0 / 3 * cells / 9, 1e-24);
  const double step = std::sqrt(3.0) / 2 * kCu;
  const double ortho = laid_layers_capacitance({10, 9, 10}, kD, kCu, step, true, cell);
  const double pairs = 18 * cell * 2 * pi * (0.010 + 0.5e-3 + 0.5 * step) +
                       18 * cell * 2 * pi * (0.010 + 0.5e-3 + 1.5 * step);
  EXPECT_NEAR(ortho, 4.0 / 3 * pairs / 9, 1e-24);
  // A shifted layer as full as the one below it (a short last layer aside)
  // touches it in 2 n - 1 pairs.
  EXPECT_NEAR(laid_layers_capacitance({10, 10}, kD, kCu, step, true, cell),
              4.0 / 3 * 19 * cell * 2 * pi * (0.010 + 0.5e-3 + 0.5 * step) / 4, 1e-24);
}

}  // namespace
}  // namespace aircoil
