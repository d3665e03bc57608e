#include "inductance/layer_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>

namespace aircoil {
namespace {

// The ring pairs a new layer of three turns costs (1.5 mm wire on 5 mm)
// at each depth: the 31 nearest layers and the far pairs' blocks, which
// double in size with their distance. From depth 256 to 8192, the blocks
// grow from 4 to 8, each about ten radii against three distances; the
// layers themselves grow 32-fold.
TEST(LayerStack, EvaluationsPerNewLayerGrowOnlyByABlockForEachDoubling) {
  LayerStack stack(0.005, 0.0015, 0.00075);
  std::map<std::int32_t, std::int64_t> cost;
  for (std::int32_t q = 0; q <= 8192; ++q) {
    const std::int64_t before = stack.evaluations();
    stack.offer(3, LayerSum::whole);
    if (q == 256 || q == 1024 || q == 8192) cost[q] = stack.evaluations() - before;
    stack.whole_increment();
    stack.accept();
  }
  const std::int64_t one_block = 12 * 3;  // at most 12 radii of 3 distances
  EXPECT_LE(cost[1024] - cost[256], 2 * one_block);
  EXPECT_LE(cost[8192] - cost[1024], 3 * one_block);
  EXPECT_LT(cost[8192], 8192 * 3 / 50);
  // In full, every layer's row.
  const std::int64_t before = stack.evaluations();
  stack.offer(3, LayerSum::in_full);
  EXPECT_EQ(stack.evaluations() - before, 8193 * 3 + 2);
}

// The turns' increments of a layer offered in rows add up to its whole
// increment, with the far layers in blocks as without: the two ways of
// summing a layer meet.
TEST(LayerStack, TurnsOfALayerAddUpToItsWholeIncrement) {
  for (const LayerSum sum : {LayerSum::rows, LayerSum::in_full}) {
    LayerStack stack(0.02, 0.0005, 0.00025);
    for (int q = 0; q < 120; ++q) {
      stack.offer(60, LayerSum::whole);
      stack.accept();
    }
    stack.offer(60, sum);
    ASSERT_TRUE(stack.rows_whole());
    EXPECT_EQ(stack.approximated(), sum == LayerSum::rows);
    double turns = 0;
    for (std::int32_t k = 0; k < 60; ++k) turns += stack.turn_increment(k);
    EXPECT_NEAR(turns / stack.whole_increment(), 1, 1e-14);
  }
}

}  // namespace
}  // namespace aircoil
