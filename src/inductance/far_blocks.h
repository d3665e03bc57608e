// Far layers in blocks, summed from a few radii instead of every layer.
//
// A new layer's turns against a finished layer's are the row M(a, b, s Cu)
// (inductance/far_pairs.h), with b the new layer's radius and a the finished
// one's. Layers of one turn count carry one set of weights, so the weighted
// row is one function f(a) of the finished layer's radius, and a run of
// such layers, equally spaced in the radius, is the sum of f over a uniform
// grid. As a function of a complex a, M is analytic except where (a - b)^2 +
// z^2 = 0 or (a + b)^2 + z^2 = 0: nearest to a block of layers below the new
// one is a = b itself. A block of c layers whose nearest lies D layers below
// the new one is thus summed by the Gauss rule of the block's own uniform
// measure from m radii, off by about rho^-2m, rho the parameter of the
// Bernstein ellipse through a = b (the grid [0, c - 1] mapped onto [-1, 1]:
// t = 1 + 2 D / (c - 1), rho = t + sqrt(t^2 - 1)).
//
// Two plans use such blocks. For the turns of a layer one by one, and for
// finished layers of several turn counts, blocks double in size with their
// distance (a block is never larger than its distance from the new layer,
// so t >= 3 and rho >= 5.8): a new layer meets about log2(depth / 32)
// blocks of about ten radii each, besides the 31 layers nearest it
// (plan_far_blocks). For the whole increment of a layer over finished
// layers of its own count, the common case of the coil as wound, the far
// field is summed on both sides (near_first, level_blocks, below): the
// cost of a new layer stops growing with the depth, about 68 ring pairs a
// layer for one-turn layers and 200 for three-turn ones, at any depth.
#pragma once

#include <cstdint>
#include <vector>

#include "inductance/far_pairs.h"

namespace aircoil {

// The fewest layers in a block: below it, ten radii would save too little
// against the layers themselves.
inline constexpr std::int32_t kMinBlock = 32;

// The radii of the rule for a block of `size` layers whose nearest is
// `distance` layers below the new one: the least m with rho^-2m below
// 1e-14, or 0 where the block's own layers cost no more (or where the rule
// would need more than size / 2 points).
int block_nodes(std::int32_t distance, std::int32_t size);

// The m-point Gauss rule of the uniform measure on `size` layers: points
// in layers from the block's first (0 .. size - 1), weights summing to
// size. Made once for each size and count in a thread; sizes are powers
// of two below 2^31, counts at most 64.
const GaussRule& block_rule(std::int32_t size, int m);

struct FarBlock {
  std::int32_t first;     // the block's innermost layer
  std::int32_t size;      // its layers, a power of two
  int nodes;              // the radii of its rule
  const GaussRule* rule;  // block_rule(size, nodes)
};

// The finished layers 0 .. q - 1 against layer q: those summed one by one,
// ascending, and the blocks, outermost first. From layer q - 1 down, each
// block the largest power of two no larger than its distance from layer q,
// than the layers left below it, and than its run of layers of one turn
// count (run_start[p]: the first layer of the run that holds p); a layer
// that starts no block of kMinBlock or more is summed by itself.
void plan_far_blocks(std::int32_t q, const std::vector<std::int32_t>& run_start,
                     std::vector<std::int32_t>& direct, std::vector<FarBlock>& blocks);

// Far layers of one run against new layers of the same count, summed on
// both sides: the far layers in blocks of a binary tree's levels, each
// block's sum at a few points of the new layers' block of the same level,
// interpolated in the new layer's radius. Level 0 holds blocks of
// kMinBlock layers, level k blocks of kMinBlock 2^k. For new layer q at
// level k, in block T = q / (kMinBlock 2^k): the far blocks T - 2 and, for
// odd T, T - 3, those of the level above being the rest (a block one apart
// at least, as the tree's interaction lists in the fast multipole method;
// Greengard and Rokhlin 1987). Layers near_first .. q - 1 are summed by
// themselves, level 0's blocks by their own rules for each new layer, and
// from level 1 on each block's sum is made once for the whole block of new
// layers: a new layer's cost stops growing with the depth, and about
// 2 (kTargetPoints / kMinBlock) block rules' worth is shared among all.
//
// The interpolation in the new layer's radius has the same ellipse as a
// block's rule (the far block one block away at least: t >= 3, rho >= 5.8)
// and is off by about rho^-kTargetPoints = 5e-16, times the Lebesgue
// constant of the rule's points (under 4 for 20 Gauss points).
inline constexpr int kTargetPoints = 20;

// Levels up to 25: blocks of kMinBlock << 25 = 2^30 layers, the most an
// int32_t holds as a power of two times kMinBlock.
inline constexpr int kMaxLevels = 26;

std::int32_t near_first(std::int32_t q);

// The far blocks of `level` for new layer q, in blocks of kMinBlock <<
// level: `first` .. `last` (none where last < first), and the new layer's
// block.
struct LevelBlocks {
  std::int32_t size, target, first, last;
};
LevelBlocks level_blocks(std::int32_t q, int level);

// The points of the new layers' block (in layers from its first), and
// their barycentric weights (Berrut and Trefethen, Barycentric Lagrange
// interpolation, SIAM Review 2004): the kTargetPoints-point Gauss rule's
// points for a block of `size` layers.
struct TargetRule {
  std::vector<double> points;
  std::vector<double> weights;
  double scale;  // the points' spread, for the weights: 2 / (size - 1)
};
const TargetRule& target_rule(std::int32_t size);

// The interpolant through values[l] at the rule's points, at x layers from
// the block's first.
double interpolate(const TargetRule& rule, const double* values, double x);

}  // namespace aircoil
