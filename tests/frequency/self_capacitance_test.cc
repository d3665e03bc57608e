#include "frequency/self_capacitance.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace aircoil
