// The whole increments of deep full layers, interpolated from a few of
// them.
//
// A full layer's whole increment W(q) (LayerStack::whole_increment), over
// finished layers all of its own count, is a smooth function of its index
// q: each term is an analytic function of the layer's radius, and far
// layers are already summed by rules in the radius (far_blocks.h). So the
// layers q of a block [s, 2s) are interpolated from kIncrementNodes of
// them, near the Chebyshev points of the block, and the interpolant is
// checked at two layers between the nodes: where either differs from its
// own increment by more than kIncrementGuard relative, the block is split
// in two halves, each done the same way, down to blocks too small to gain
// (kLeastInterpolatedBlock), whose layers are summed one by one.
//
// On the deep windings tried (a turn a layer, three or 60 a layer, to the
// turn limit) every layer came out within 2.5e-15 of its own increment,
// and no block was split: for a turn a layer, 9 blocks, each of 18 layers
// offered, stand for 32703 layers (docs/performance.md).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "inductance/layer_stack.h"

namespace aircoil {

// Layers below this one are never interpolated: a winding of fewer layers
// keeps the bits of its sum layer by layer.
inline constexpr std::int32_t kFirstInterpolatedLayer = 64;

// A block of fewer layers than this is summed layer by layer: 18 offers
// would save too little.
inline constexpr std::int32_t kLeastInterpolatedBlock = 64;

inline constexpr int kIncrementNodes = 16;

// Far above the increments' own rounding and the far layers' rules (7e-15)
// and far below the bound of the whole sum, kFarPairBound.
inline constexpr double kIncrementGuard = 1e-13;

// The whole increments of layers first .. last (within a block [s, 2s) or
// any other run of full layers of n turns, all the finished layers below
// of the same count), into whole[q - first]; a layer summed by itself is
// left out as a quiet not-a-number. The stack is offered layers at the
// nodes and left wound to any depth: the caller winds it back. `guard`
// is kIncrementGuard but in the tests.
void interpolate_increments(LayerStack& stack, std::int32_t first, std::int32_t last,
                            std::int32_t n, std::vector<double>& whole,
                            double guard = kIncrementGuard);

// The same for every stride-th layer, first, first + stride, ... up to
// last, from own(q), layer q's own whole increment over the layers below
// it: whole[(q - first) / stride]. For windings whose alternate layers lie
// otherwise (the orthocyclic winding's odd layers, shifted and a turn
// shorter), each parity is a smooth sequence of its own. A run of fewer
// than kLeastInterpolatedBlock of these layers is left out as above; own is
// called for the nodes and the checks alone.
void interpolate_every(std::int32_t first, std::int32_t last, std::int32_t stride,
                       const std::function<double(std::int32_t)>& own, std::vector<double>& whole,
                       double guard = kIncrementGuard);

}  // namespace aircoil
