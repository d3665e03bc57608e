#include "inductance/layer_stack.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace aircoil {
namespace {

// The ring pairs a new layer of one turn costs (1 mm wire on no bobbin),
// on average over a doubling of depth: the 32 to 63 nearest layers, level
// 0's blocks for each new layer, and from level 1 on each level's share of
// the sums made once for a whole block of new layers, which halves from
// level to level. From depth 1024 to 4096 the layers grow fourfold, and
// the cost of a layer does not.
TEST(LayerStack, EvaluationsPerNewLayerStopGrowingWithTheDepth) {
  LayerStack stack(0, 0.001, 0.0005);
  std::map<std::int32_t, std::int64_t> at;
  for (std::int32_t q = 0; q <= 8192; ++q) {
    if (q == 1024 || q == 2048 || q == 4096 || q == 8192) at[q] = stack.evaluations();
    stack.offer(1, LayerSum::whole);
    stack.whole_increment();
    stack.accept();
  }
  const double early = static_cast<double>(at[2048] - at[1024]) / 1024;
  const double late = static_cast<double>(at[8192] - at[4096]) / 4096;
  EXPECT_LT(late, 1.05 * early);
  EXPECT_LT(late, 80);  // against 4096 to 8192 for each layer in full
  // In full, every layer's row.
  const std::int64_t before = stack.evaluations();
  stack.offer(1, LayerSum::in_full);
  EXPECT_EQ(stack.evaluations() - before, 8193);
}

// The whole increment with the far field on both sides against every pair
// in full, at the layers where the levels' sums are made anew (a power of
// two, and the layer before) and between: one-turn layers on no bobbin,
// the innermost half a pitch from the axis; 60-turn layers of 0.5 mm on
// 20 mm, whose far rows take their own Gauss rules too.
TEST(LayerStack, FarFieldOnBothSidesWithinTheBoundOfEveryPairInFull) {
  struct Case {
    double d, Cu;
    std::int32_t n, depth;
  };
  for (const Case& c : {Case{0, 0.001, 1, 4097}, Case{0.02, 0.0005, 60, 200}}) {
    LayerStack stack(c.d, c.Cu, c.Cu / 2);
    for (std::int32_t q = 0; q < c.depth; ++q) {
      const bool checked = (q & (q - 1)) == 0 || ((q + 1) & q) == 0 || q % 97 == 0;
      if (checked) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << " " << c.n << ", layer " << q);
        stack.offer(c.n, LayerSum::in_full);
        const double in_full = stack.whole_increment();
        stack.offer(c.n, LayerSum::whole);
        EXPECT_NEAR(stack.whole_increment() / in_full, 1, 1e-14);
      } else {
        stack.offer(c.n, LayerSum::whole);
      }
      stack.accept();
    }
  }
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

// Near layers only, nothing is approximated: the sum is the sum in full to
// the bit, and the turns' increments come from the same offer. One-turn
// layers up to the first block of 32 far enough away (63 layers below the
// new one); 60-turn layers of 0.5 mm until their rows' rules begin (ten
// layers apart).
TEST(LayerStack, NearLayersOnlyAreSummedInFull) {
  struct Case {
    double d, Cu;
    std::int32_t n, exact_below;
  };
  for (const Case& c : {Case{0, 0.001, 1, 64}, Case{0.02, 0.0005, 60, 10}}) {
    LayerStack stack(c.d, c.Cu, c.Cu / 2);
    for (std::int32_t q = 0; q < c.exact_below + 2; ++q) {
      SCOPED_TRACE(testing::Message() << c.n << " turns a layer, layer " << q);
      stack.offer(c.n, LayerSum::in_full);
      const double in_full = stack.whole_increment();
      stack.offer(c.n, LayerSum::whole);
      if (q < c.exact_below) {
        EXPECT_FALSE(stack.approximated());
        EXPECT_TRUE(stack.rows_whole());
        EXPECT_EQ(stack.whole_increment(), in_full);
      } else {
        EXPECT_TRUE(stack.approximated());
      }
      stack.accept();
    }
  }
}

// Wound back and forth, a stack gives a layer the very bits that it gets
// offered after every layer below it: the deep layers' nodes are offered
// so, out of order.
TEST(LayerStack, WoundToADepthAsIfLayerByLayer) {
  LayerStack by_layer(0.005, 0.0015, 0.00075);
  std::vector<double> own;
  for (std::int32_t q = 0; q < 200; ++q) {
    by_layer.offer(3, LayerSum::whole);
    own.push_back(by_layer.whole_increment());
    by_layer.accept();
  }
  LayerStack wound(0.005, 0.0015, 0.00075);
  for (const std::int32_t q : {150, 70, 199, 0, 64, 63, 128}) {
    SCOPED_TRACE(q);
    wound.wind_to(q, 3);
    EXPECT_EQ(wound.depth(), q);
    wound.offer(3, LayerSum::whole);
    EXPECT_EQ(wound.whole_increment(), own[static_cast<std::size_t>(q)]);
  }
}

// A layer offered whole and its rows then completed has the bits of the
// same layer offered in rows: its whole increment and every turn's. Rows'
// rules begin ten layers apart for 60-turn rows (fifteen for 33-turn
// rows), and the groups' rows must be added up again in the order of the
// layers, the short rows after the long: layers of 60 and 3 turns by
// turns make rows of both kinds in two groups. From 63 layers on, far
// layers go in blocks in rows (from 64 on with the far field on both
// sides), and the rows are not completed.
TEST(LayerStack, CompletedRowsAreTheRowsOfALayerOfferedInRows) {
  struct Case {
    double d, Cu;
    std::vector<std::int32_t> counts;  // by turns, over and over
    std::int32_t depth;
  };
  const Case cases[] = {{0.04, 0.0012, {33}, 16},
                        {0.02, 0.0005, {60}, 40},
                        {0.02, 0.0005, {60, 3, 3}, 40},
                        {0.02, 0.0005, {60}, 66}};
  for (const Case& c : cases) {
    LayerStack completed(c.d, c.Cu, c.Cu / 2);
    LayerStack in_rows(c.d, c.Cu, c.Cu / 2);
    bool some_completed = false;
    for (std::int32_t q = 0; q < c.depth; ++q) {
      SCOPED_TRACE(testing::Message() << c.d << " " << c.Cu << ", layer " << q);
      const std::int32_t n = c.counts[static_cast<std::size_t>(q) % c.counts.size()];
      completed.offer(n, LayerSum::whole);
      const bool whole_already = completed.rows_whole();
      if (!completed.complete_rows()) {
        EXPECT_GE(q, 63);
        completed.accept();
        in_rows.offer(n, LayerSum::rows);
        in_rows.accept();
        continue;
      }
      some_completed = some_completed || !whole_already;
      EXPECT_TRUE(completed.rows_whole());
      in_rows.offer(n, LayerSum::rows);
      EXPECT_EQ(completed.approximated(), in_rows.approximated());
      EXPECT_EQ(completed.whole_increment(), in_rows.whole_increment());
      for (std::int32_t k = 0; k < n; ++k) {
        EXPECT_EQ(completed.turn_increment(k), in_rows.turn_increment(k)) << "turn " << k;
      }
      completed.accept();
      in_rows.accept();
    }
    EXPECT_TRUE(some_completed);
  }
}

}  // namespace
}  // namespace aircoil
