#include "inductance/sectioned_layer_stack.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "inductance/deep_layers.h"
#include "inductance/winding_geometry.h"

namespace aircoil {
namespace {

struct Coil {
  const char* name;
  double d, Cu;  // metres
  bool ortho;
  std::int32_t K;
  double spacing;              // the section's length and the gap
  std::int32_t n_even, n_odd;  // over all the sections
};
// Three sections of one turn a layer 0.125 mm apart on 2 mm, two of 18
// turns 0.5 mm apart, four orthocyclic ones of 5 and 4 turns.
const Coil kCoils[] = {{"one_turn_sections", 0.002, 0.0001, false, 3, 0.000125, 3, 3},
                       {"long_sections", 0.02, 0.0005, false, 2, 0.0095, 36, 36},
                       {"orthocyclic_sections", 0.01, 0.0002, true, 4, 0.0011, 20, 16}};

SectionedLayerStack stack_of(const Coil& c) {
  WindingLaying laying;
  laying.orthocyclic = c.ortho;
  return SectionedLayerStack(WindingGeometry(c.d, c.Cu, laying), c.Cu / 2, c.K, c.spacing);
}

std::int32_t count(const Coil& c, std::int32_t q) { return q % 2 == 0 ? c.n_even : c.n_odd; }

// A layer's whole increment with its rows by their rules and its far
// layers in blocks, against every pair in full; and its turns' increments,
// one by one, add up to its whole increment, with every pair in full and
// with the far layers in blocks.
TEST(SectionedLayerStack, WholeIncrementAgreesWithEveryPairInFull) {
  for (const Coil& c : kCoils) {
    SCOPED_TRACE(c.name);
    SectionedLayerStack stack = stack_of(c);
    for (const std::int32_t q : {5, 97, 301}) {
      stack.wind_to(q, c.n_even, c.n_odd);
      stack.offer(count(c, q), LayerSum::in_full);
      const double in_full = stack.whole_increment();
      double turns = 0;
      for (std::int32_t t = 0; t < count(c, q); ++t) turns += stack.turn_increment(t);
      EXPECT_NEAR(turns / in_full, 1, 1e-14) << q;
      stack.offer(count(c, q), LayerSum::rows);
      EXPECT_EQ(stack.approximated(), q > 64) << q;
      turns = 0;
      for (std::int32_t t = 0; t < count(c, q); ++t) turns += stack.turn_increment(t);
      EXPECT_NEAR(turns / in_full, 1, 1e-14) << q;
      stack.offer(count(c, q), LayerSum::whole);
      EXPECT_EQ(stack.approximated(), q > 5) << q;
      EXPECT_NEAR(stack.whole_increment() / in_full, 1, 1e-14) << q;
    }
  }
}

// Every layer of the blocks [64, 128) and [128, 256) (from 128, each
// parity's, for the orthocyclic sections) within the guard of its own
// increment: none left out.
TEST(SectionedLayerStack, DeepLayersInterpolatedWithinTheGuard) {
  for (const Coil& c : kCoils) {
    SCOPED_TRACE(c.name);
    SectionedLayerStack own = stack_of(c);
    SectionedLayerStack stack = stack_of(c);
    for (const std::int32_t first : {64, 128}) {
      if (c.ortho && first == 64) continue;
      std::vector<double> whole;
      interpolate_sectioned_increments(stack, c.ortho, first, 2 * first - 1, c.n_even, c.n_odd,
                                       whole);
      ASSERT_EQ(whole.size(), static_cast<std::size_t>(first));
      for (std::int32_t q = first; q < 2 * first; q += q + 2 < 2 * first ? 3 : 1) {
        own.wind_to(q, c.n_even, c.n_odd);
        own.offer(count(c, q), LayerSum::whole);
        EXPECT_NEAR(whole[static_cast<std::size_t>(q - first)] / own.whole_increment(), 1,
                    kIncrementGuard)
            << q;
      }
    }
  }
}

// The rows' rule points: the ellipse through the row's nearest
// singularity. Two sections of 18 turns touching, D = 1: the singularity
// at s = -18 beside the row -17 .. 17, 30 pitches off the axis, 12 points
// (worked in far_points); sections one more length apart, or layers
// further apart, fewer; the singularity across the row (D = 0) more than
// beside it at the same distance; none where the rule would cost the row,
// nor for a row of fewer than eight.
TEST(SectionedLayerStack, FarPointsByTheEllipseThroughTheSingularity) {
  EXPECT_EQ(SectionedLayerStack::far_points(-18, 30, -17, 17), 12);
  EXPECT_EQ(SectionedLayerStack::far_points(-38, 10, -17, 17), 12);
  EXPECT_EQ(SectionedLayerStack::far_points(-61, 10, -59, 59), 36);
  EXPECT_EQ(SectionedLayerStack::far_points(-61, 40, -59, 59), 20);
  EXPECT_EQ(SectionedLayerStack::far_points(0, 40, -59, 59), 26);
  EXPECT_EQ(SectionedLayerStack::far_points(-18, 10, -17, 17), 0);
  EXPECT_EQ(SectionedLayerStack::far_points(-180, 10, 0, 6), 0);
}

}  // namespace
}  // namespace aircoil
