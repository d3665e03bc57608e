#include "frequency/turn_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"
#include "inductance/coaxial_rings.h"

namespace aircoil {
namespace {

// On the axis mu0 / (2b); beside the wire, as a straight wire's
// mu0 / (2 pi d); far along the axis the dipole's mu0 b^2 / (2 z^3).
TEST(RingField, ItsLimits) {
  EXPECT_NEAR(ring_field(1, 1e-9, 0).axial, kMu0 / 2, 1e-15);
  const RingField near = ring_field(1, 1, 1e-4);
  EXPECT_NEAR(std::hypot(near.radial, near.axial) / (kMu0 / (2 * std::numbers::pi * 1e-4)), 1,
              1e-3);
  EXPECT_NEAR(ring_field(0.01, 1e-9, 1).axial / (kMu0 * 1e-4 / 2), 1, 1e-3);
  EXPECT_EQ(ring_field(1, 0.5, 0).radial, 0);
}

// A single layer of d = 1 mm copper at pitch p on a diameter of 100
// pitches, far into the skin effect (d/delta = 100).
WoundWinding single_layer(double pitch_over_copper, double length_over_diameter) {
  const double p = pitch_over_copper * 1e-3;
  WoundWinding w;
  w.layer_turns = {static_cast<std::int32_t>(std::lround(length_over_diameter * 100))};
  w.d = 99 * p;
  w.Cu = p;
  w.copper = 1e-3;
  return w;
}

// Where the turns stand apart the field sum is Medhurst's table, within
// 3 % of his factor; where they touch, the uniform field it assumes is not
// there, and it is off by up to half his factor's excess (docs/frequency.md).
TEST(FieldSum, MeetsMedhurstWhereTheTurnsStandApart) {
  struct Case {
    double pd, ld, within;
  };
  const Case cases[] = {{3.333, 1, 0.03}, {3.333, 4, 0.03}, {3.333, 10, 0.03}, {5, 1, 0.03},
                        {5, 4, 0.03},     {5, 10, 0.03},    {10, 1, 0.03},     {10, 10, 0.03},
                        {1, 1, 0.5},      {1, 10, 0.7}};
  for (const Case& c : cases) {
    const WoundWinding w = single_layer(c.pd, c.ld);
    const double sum = field_sum_proximity(w, w.Cu, 1e-3 / 100);
    EXPECT_NEAR(sum / medhurst_factor(c.ld, c.pd), 1, c.within) << c.pd << " " << c.ld;
  }
}

// Medhurst's coil is its own; one turn has no field from another; a few
// turns less than many.
TEST(FieldSum, MedhurstShare) {
  EXPECT_EQ(medhurst_share(single_layer(1, 2)), 1);
  WoundWinding few = single_layer(1, 2);
  few.layer_turns = {1};
  EXPECT_EQ(medhurst_share(few), 0);
  few.layer_turns = {5};
  EXPECT_GT(medhurst_share(few), 0);
  EXPECT_LT(medhurst_share(few), 1);
  // A coarse pitch against the diameter: 20 turns of 1.2 mm on 21.2 mm.
  WoundWinding coarse;
  coarse.layer_turns = {20};
  coarse.d = 0.02;
  coarse.Cu = 1.2e-3;
  coarse.copper = 1.2e-3;
  EXPECT_NEAR(medhurst_share(coarse), 0.8, 0.15);
}

// Many layers of 30 turns of 1 mm wire at 1.05 mm: the field sum's excess
// over Dowell's, as docs/frequency.md tabulates it: about half of Dowell's
// where the wire is a skin depth or two thick, and within 0.8 to 1.3 of it
// from five skin depths on.
TEST(FieldSum, AgainstDowellForManyLayers) {
  struct Case {
    std::int32_t layers;
    double copper_over_delta, low, high;
  };
  const Case cases[] = {{2, 1, 0.45, 0.65}, {5, 2, 0.45, 0.65}, {10, 2, 0.35, 0.5},
                        {2, 10, 1.2, 1.4},  {5, 5, 0.95, 1.1},  {10, 10, 0.85, 1.05}};
  for (const Case& c : cases) {
    WoundWinding w;
    w.layer_turns = std::vector<std::int32_t>(static_cast<std::size_t>(c.layers), 30);
    w.d = 0.02;
    w.Cu = 1.05e-3;
    w.copper = 1e-3;
    const double delta = 1e-3 / c.copper_over_delta;
    const double sum = field_sum_proximity(w, w.Cu, delta) - 1;
    const double dowell =
        dowell_factor(c.layers, 1e-3, 1.05e-3, delta) / skin_factor(0.5e-3 / delta) - 1;
    EXPECT_GT(sum / dowell, c.low) << c.layers << " " << c.copper_over_delta;
    EXPECT_LT(sum / dowell, c.high) << c.layers << " " << c.copper_over_delta;
  }
}

// Far layers in blocks against every layer's row by itself: layers of one
// count, two counts, and a last layer part full, deep enough for blocks
// below and above (from 63 layers), and below that the same bits.
TEST(FieldSum, FarLayersInBlocksWithinTheBoundOfTheSumInFull) {
  struct Case {
    std::vector<std::int32_t> layers;
    bool same_bits;
  };
  std::vector<std::int32_t> two_counts(70, 12);
  std::fill(two_counts.begin() + 40, two_counts.end(), 7);
  std::vector<std::int32_t> part_full(100, 5);
  part_full.back() = 2;
  const Case cases[] = {{std::vector<std::int32_t>(62, 8), true},
                        {std::vector<std::int32_t>(80, 6), false},
                        {two_counts, false},
                        {part_full, false}};
  for (const Case& c : cases) {
    WoundWinding w;
    w.layer_turns = c.layers;
    w.d = 0.005;
    w.Cu = 0.5e-3;
    w.copper = 0.45e-3;
    const double blocks = mean_square_field(w, w.Cu);
    const double in_full = mean_square_field_in_full(w, w.Cu);
    SCOPED_TRACE(testing::Message() << c.layers.size() << " layers");
    if (c.same_bits) {
      EXPECT_EQ(blocks, in_full);
    } else {
      EXPECT_NEAR(blocks / in_full, 1, kFieldBound);
    }
  }
}

}  // namespace
}  // namespace aircoil
