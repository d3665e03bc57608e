#include "inductance/far_blocks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "inductance/coaxial_rings.h"
#include "inductance/far_pairs.h"

namespace aircoil {
namespace {

// run_start for layers whose turn counts are `counts`.
std::vector<std::int32_t> runs_of(const std::vector<std::int32_t>& counts) {
  std::vector<std::int32_t> start(counts.size());
  for (std::size_t p = 0; p < counts.size(); ++p) {
    start[p] = p > 0 && counts[p - 1] == counts[p] ? start[p - 1] : static_cast<std::int32_t>(p);
  }
  return start;
}

// Every finished layer once, in a block or by itself; every block a power
// of two of kMinBlock or more, no larger than its distance from the new
// layer, within one run of a turn count.
TEST(PlanFarBlocks, EveryLayerOnceAndEachBlockWithinItsRules) {
  struct Case {
    const char* name;
    std::vector<std::int32_t> counts;
  };
  std::vector<std::int32_t> one_run(9830, 3);
  std::vector<std::int32_t> broken = one_run;
  broken[5000] = 2;  // a layer of another count in the middle
  std::vector<std::int32_t> alternating(3000);
  for (std::size_t p = 0; p < alternating.size(); ++p) alternating[p] = p % 2 == 0 ? 3 : 4;
  for (const Case& c : {Case{"one run", one_run}, Case{"a run broken", broken},
                        Case{"alternating counts", alternating}}) {
    const std::vector<std::int32_t> run_start = runs_of(c.counts);
    const auto layers = static_cast<std::int32_t>(c.counts.size());
    for (const std::int32_t q : {1, 31, 32, 63, 64, 100, 1000, 4999, 5001, layers}) {
      if (q > layers) continue;
      SCOPED_TRACE(testing::Message() << c.name << ", layer " << q);
      std::vector<std::int32_t> direct;
      std::vector<FarBlock> blocks;
      plan_far_blocks(q, run_start, direct, blocks);
      std::vector<int> seen(static_cast<std::size_t>(q), 0);
      for (std::size_t i = 0; i < direct.size(); ++i) {
        if (i > 0) {
          EXPECT_LT(direct[i - 1], direct[i]);
        }
        ++seen[direct[i]];
      }
      for (const FarBlock& b : blocks) {
        EXPECT_GE(b.size, kMinBlock);
        EXPECT_EQ(b.size & (b.size - 1), 0) << b.size;
        const std::int32_t top = b.first + b.size - 1;
        EXPECT_LE(b.size, q - top) << b.first;
        EXPECT_LE(run_start[top], b.first);
        EXPECT_EQ(b.nodes, block_nodes(q - top, b.size));
        for (std::int32_t p = b.first; p <= top; ++p) ++seen[p];
      }
      for (std::int32_t p = 0; p < q; ++p) EXPECT_EQ(seen[p], 1) << p;
      // The 31 nearest layers by themselves, and no far block when the
      // counts alternate.
      if (q >= 31) {
        for (std::int32_t p = q - 31; p < q; ++p) EXPECT_GE(seen[p], 1);
      }
      if (c.name == std::string("alternating counts")) {
        EXPECT_TRUE(blocks.empty());
      }
    }
  }
}

// The tree's levels for new layer q: the near layers, level 0's blocks and
// the blocks of the levels above cover every finished layer once, each far
// block at least one of its own size below the new layer's block.
TEST(LevelBlocks, EveryLayerOnceAndEachBlockOneBlockAway) {
  for (std::int32_t q = 1; q <= 5000; q += q < 300 ? 1 : 37) {
    SCOPED_TRACE(q);
    std::vector<int> seen(static_cast<std::size_t>(q), 0);
    const std::int32_t near = near_first(q);
    EXPECT_LE(q - near, 2 * kMinBlock);
    for (std::int32_t p = near; p < q; ++p) ++seen[p];
    for (int level = 0; level < kMaxLevels && (kMinBlock << level) <= q; ++level) {
      const LevelBlocks b = level_blocks(q, level);
      EXPECT_EQ(b.size, kMinBlock << level);
      EXPECT_EQ(b.target, q / b.size);
      for (std::int32_t block = b.first; block <= b.last; ++block) {
        EXPECT_LE(block, b.target - 2) << level;
        for (std::int32_t p = block * b.size; p < (block + 1) * b.size; ++p) ++seen[p];
      }
    }
    for (std::int32_t p = 0; p < q; ++p) EXPECT_EQ(seen[p], 1) << p;
  }
}

// The interpolation through the rule's points is exact for polynomials of
// a degree below its points, here the powers of the layer index.
TEST(TargetRule, InterpolatesPolynomialsOfDegreeBelowItsPoints) {
  for (const std::int32_t size : {64, 1024}) {
    const TargetRule& rule = target_rule(size);
    ASSERT_EQ(rule.points.size(), static_cast<std::size_t>(kTargetPoints));
    for (int degree = 0; degree < kTargetPoints; ++degree) {
      std::vector<double> values;
      const auto f = [&](double x) { return std::pow(2 * x / (size - 1) - 1, degree); };
      for (const double x : rule.points) values.push_back(f(x));
      for (const double x : {0.0, 1.0, size / 3.0, size - 1.0}) {
        EXPECT_NEAR(interpolate(rule, values.data(), x), f(x), 1e-12)
            << size << " " << degree << " " << x;
      }
    }
  }
}

TEST(BlockNodes, OnlyWhereTheRuleCostsLessThanTheLayers) {
  EXPECT_EQ(block_nodes(100, 16), 0);  // below kMinBlock
  EXPECT_EQ(block_nodes(32, 32), 10);  // t = 3.06, rho^2 = 34.8: 10 radii
  EXPECT_LE(block_nodes(4096, 32), block_nodes(32, 32));
  EXPECT_EQ(block_nodes(1024, 1024), block_nodes(32, 32));  // the same shape
  EXPECT_EQ(block_nodes(0, 64), 0);
}

// The uniform rule of a block against the block's layers one by one, for
// the weighted rows of deep windings: layers of one turn on no bobbin (the
// innermost ring at half a pitch from the axis), of three turns of 1.5 mm
// on 5 mm, of 60 of 0.5 mm on 20 mm, at blocks of every size the plan uses
// up to the turn limit's depth.
TEST(BlockRule, WithinTheBoundOfTheBlocksLayers) {
  struct Case {
    double d, Cu;  // metres
    std::int32_t n;
    std::int32_t depth;  // the new layer's index
  };
  for (const Case& c : {Case{0, 0.001, 1, 32766}, Case{0, 0.001, 1, 700},
                        Case{0.005, 0.0015, 3, 9830}, Case{0.02, 0.0005, 60, 546}}) {
    const std::vector<std::int32_t> run_start(static_cast<std::size_t>(c.depth), 0);
    std::vector<std::int32_t> direct;
    std::vector<FarBlock> blocks;
    plan_far_blocks(c.depth, run_start, direct, blocks);
    ASSERT_FALSE(blocks.empty());
    const auto radius = [&](double j) { return c.d / 2 + (j + 0.5) * c.Cu; };
    const double b = radius(c.depth);
    std::vector<double> weight(static_cast<std::size_t>(c.n));
    for (std::int32_t s = 0; s < c.n; ++s) {
      weight[s] = static_cast<double>(turn_pairs_at_distance(c.n, c.n, s));
    }
    std::vector<double> row(weight.size());
    const auto weighed = [&](double a) {
      coaxial_mutual_row(a, b, c.Cu, 0, c.n, row.data());
      double sum = 0;
      for (std::size_t s = 0; s < row.size(); ++s) sum += weight[s] * row[s];
      return sum;
    };
    // Each block's error against the far layers' whole sum: a block near
    // the axis, far below a large new layer, adds little, and its own
    // share of the sum may be off by more (its relative error 1e-13 on no
    // bobbin, where the rule's ellipse reaches out to the new layer, whose
    // rows are a million times its own).
    double direct_total = 0;
    std::vector<double> off;
    for (const FarBlock& block : blocks) {
      double direct_sum = 0;
      for (std::int32_t p = block.first; p < block.first + block.size; ++p) {
        direct_sum += weighed(radius(p));
      }
      const GaussRule& rule = block_rule(block.size, block.nodes);
      double by_rule = 0;
      for (std::size_t k = 0; k < rule.points.size(); ++k) {
        by_rule += rule.weights[k] * weighed(radius(block.first + rule.points[k]));
      }
      direct_total += direct_sum;
      off.push_back(by_rule - direct_sum);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      SCOPED_TRACE(testing::Message()
                   << c.d << " " << c.Cu << " " << c.n << ": layers " << blocks[i].first << " + "
                   << blocks[i].size << " against " << c.depth);
      EXPECT_LE(std::abs(off[i]) / direct_total, 1e-14);
    }
  }
}

}  // namespace
}  // namespace aircoil
