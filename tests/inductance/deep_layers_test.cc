#include "inductance/deep_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "inductance/layer_stack.h"

namespace aircoil {
namespace {

// Each layer's own whole increment, layer by layer, 0 .. depth - 1.
std::vector<double> own_increments(double d, double Cu, std::int32_t n, std::int32_t depth) {
  LayerStack stack(d, Cu, Cu / 2);
  std::vector<double> own;
  for (std::int32_t q = 0; q < depth; ++q) {
    stack.offer(n, LayerSum::whole);
    own.push_back(stack.whole_increment());
    stack.accept();
  }
  return own;
}

struct Coil {
  double d, Cu;  // metres
  std::int32_t n;
};

// One-turn layers on no bobbin (the innermost half a pitch from the axis),
// three-turn layers of 1.5 mm on 5 mm, 60-turn layers of 0.5 mm on 20 mm.
const Coil kCoils[] = {{0, 0.001, 1}, {0.005, 0.0015, 3}, {0.02, 0.0005, 60}};

// Not the nodes alone: every layer of the blocks [64, 128) and [128, 256),
// the nodes, the checks and the layers between, within the guard of its
// own increment.
TEST(DeepLayers, EveryLayerWithinTheGuardOfItsOwnIncrement) {
  for (const Coil& c : kCoils) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << " " << c.n);
    const std::vector<double> own = own_increments(c.d, c.Cu, c.n, 256);
    LayerStack stack(c.d, c.Cu, c.Cu / 2);
    for (const std::int32_t first : {64, 128}) {
      std::vector<double> whole;
      interpolate_increments(stack, first, 2 * first - 1, c.n, whole);
      ASSERT_EQ(whole.size(), static_cast<std::size_t>(first));
      for (std::int32_t q = first; q < 2 * first; ++q) {
        EXPECT_NEAR(whole[static_cast<std::size_t>(q - first)] / own[static_cast<std::size_t>(q)],
                    1, kIncrementGuard)
            << q;
      }
    }
  }
}

// The guard decides: where no interpolant could pass it, the blocks are
// split down to those too small to interpolate, and every layer is left
// to be summed by itself; a run too short for a block is so from the
// start.
TEST(DeepLayers, ABlockThatFailsItsChecksIsSplitDownToLayersOfTheirOwn) {
  LayerStack stack(0, 0.001, 0.0005);
  std::vector<double> whole;
  interpolate_increments(stack, 64, 255, 1, whole, 0.0);
  ASSERT_EQ(whole.size(), 192U);
  for (const double w : whole) EXPECT_TRUE(std::isnan(w));
  interpolate_increments(stack, 64, 64 + kLeastInterpolatedBlock - 2, 1, whole);
  for (const double w : whole) EXPECT_TRUE(std::isnan(w));
}

}  // namespace
}  // namespace aircoil
