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
// Blocks double in size with their distance (a block is never larger than
// its distance from the new layer, so t >= 3 and rho >= 5.8): a new layer
// meets about log2(depth / 32) blocks of about ten radii each, besides the
// 31 layers nearest it, whatever the depth. 9830 layers of three turns:
// 31 + 9 blocks, about 120 radii against 9830 layers.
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

}  // namespace aircoil
