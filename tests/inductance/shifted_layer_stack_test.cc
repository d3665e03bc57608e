#include "inductance/shifted_layer_stack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "inductance/deep_layers.h"
#include "inductance/winding_geometry.h"

namespace aircoil {
namespace {

WindingGeometry orthocyclic(double d, double Cu) {
  WindingLaying laying;
  laying.orthocyclic = true;
  return WindingGeometry(d, Cu, laying);
}

// Nested layers of alternate counts: one turn on each layer on no bobbin,
// three and two of 0.1 mm on 2 mm, 60 and 59 of 0.5 mm on 20 mm.
struct Coil {
  double d, Cu;  // metres
  std::int32_t n_even, n_odd;
};
const Coil kCoils[] = {{0, 0.001, 1, 1}, {0.002, 0.0001, 3, 2}, {0.02, 0.0005, 60, 59}};

std::int32_t count(const Coil& c, std::int32_t q) { return q % 2 == 0 ? c.n_even : c.n_odd; }

// The rules of the far rows are shared between a layer shifted back
// against another and the other shifted forward against it: their pairs
// must be the same at every distance, for layers of any two counts.
TEST(ShiftedLayerStack, PairsShiftedBackAreTheOtherLayersShiftedForward) {
  for (const auto& [n_p, n_q] : {std::pair{1, 1}, {3, 2}, {2, 3}, {60, 59}, {59, 60}, {7, 20}}) {
    for (std::int64_t t = 0; t <= std::max(n_p, n_q) + 1; ++t) {
      EXPECT_EQ(ShiftedLayerStack::pairs_at(n_p, n_q, -1, t),
                ShiftedLayerStack::pairs_at(n_q, n_p, +1, t))
          << n_p << " and " << n_q << " turns, " << t << " pitches";
    }
  }
}

// A layer's whole increment with its far layers in blocks of one parity
// against every pair in full, at depths where blocks of 32 layers of a
// parity and more stand in for the far layers; and the blocks keep the
// work of a layer of one turn growing about as the logarithm of the
// depth, not as the depth.
TEST(ShiftedLayerStack, BlocksOfEachParityAgreeWithEveryPairInFull) {
  for (const Coil& c : kCoils) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << " " << c.n_even);
    ShiftedLayerStack stack(orthocyclic(c.d, c.Cu), c.Cu / 2);
    for (const std::int32_t q : {97, 200, 301}) {
      stack.wind_to(q, c.n_even, c.n_odd);
      stack.offer(count(c, q), LayerSum::in_full);
      const double in_full = stack.whole_increment();
      stack.offer(count(c, q), LayerSum::whole);
      EXPECT_TRUE(stack.approximated()) << q;
      EXPECT_NEAR(stack.whole_increment() / in_full, 1, 1e-14) << q;
    }
  }
  ShiftedLayerStack stack(orthocyclic(0, 0.001), 0.0005);
  stack.wind_to(4000, 1, 1);
  const std::int64_t before = stack.evaluations();
  stack.offer(1, LayerSum::whole);
  EXPECT_LT(stack.evaluations() - before, 400);
}

// Every layer of the blocks [128, 256) and [256, 512), even and odd, the
// nodes, the checks and the layers between, within the guard of its own
// increment: no layer left out to be summed by itself.
TEST(ShiftedLayerStack, EachParityInterpolatedWithinTheGuard) {
  for (const Coil& c : kCoils) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << " " << c.n_even);
    ShiftedLayerStack own_stack(orthocyclic(c.d, c.Cu), c.Cu / 2);
    ShiftedLayerStack stack(orthocyclic(c.d, c.Cu), c.Cu / 2);
    for (const std::int32_t first : {128, 256}) {
      std::vector<double> whole;
      interpolate_shifted_increments(stack, first, 2 * first - 1, c.n_even, c.n_odd, whole);
      ASSERT_EQ(whole.size(), static_cast<std::size_t>(first));
      // Every third layer's own, and the last two: the rows of 60 turns
      // are dear.
      for (std::int32_t q = first; q < 2 * first; q += q + 2 < 2 * first ? 3 : 1) {
        own_stack.wind_to(q, c.n_even, c.n_odd);
        own_stack.offer(count(c, q), LayerSum::whole);
        EXPECT_NEAR(whole[static_cast<std::size_t>(q - first)] / own_stack.whole_increment(), 1,
                    kIncrementGuard)
            << q;
      }
    }
  }
}

// Wound back and on again, the stack is as if each layer had been offered
// and accepted: the same bits.
TEST(ShiftedLayerStack, WoundToADepthIsAsOfferedLayerByLayer) {
  const Coil c = kCoils[1];
  ShiftedLayerStack offered(orthocyclic(c.d, c.Cu), c.Cu / 2);
  for (std::int32_t q = 0; q < 150; ++q) {
    offered.offer(count(c, q), LayerSum::whole);
    offered.accept();
  }
  offered.offer(count(c, 150), LayerSum::whole);
  ShiftedLayerStack wound(orthocyclic(c.d, c.Cu), c.Cu / 2);
  wound.wind_to(200, c.n_even, c.n_odd);
  wound.wind_to(1, c.n_even, c.n_odd);
  wound.wind_to(150, c.n_even, c.n_odd);
  wound.offer(count(c, 150), LayerSum::whole);
  EXPECT_EQ(wound.whole_increment(), offered.whole_increment());
}

}  // namespace
}  // namespace aircoil
