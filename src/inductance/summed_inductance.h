// The winding's inductance summed turn by turn: the turns laid as the coil
// is wound, every pair of turns as coaxial circles, and each turn's own
// inductance. Double precision throughout.
#pragma once

#include <cstdint>
#include <vector>

#include "formula/winding.h"
#include "inductance/turn_layout.h"

namespace aircoil {

// The turns as the coil is wound (inductance/turn_layout.h): side by side at
// pitch Cu from one end of the bobbin, layer j (from 0) at radius
// d/2 + (j + 1/2) Cu, each layer holding the whole turns that fit,
// floor(l / Cu) within a relative 1e-6, and at least one.
//
//   struct TurnLayout { std::vector<std::int32_t> layer_turns; };
//   TurnLayout lay_wound_turns(float l, float Cu, std::int32_t N);

// The low-frequency inductance of N turns laid as above, in henries. d, l
// and Cu are the search's metres; rho is the radius of the wire's copper,
// for each turn's own inductance (Cu / 2, or the bare copper's radius).
//
// Far layers are summed in blocks, from a few radii each
// (inductance/far_blocks.h), and in the full layers far rows from a few
// axial distances (inductance/far_pairs.h): within kFarPairBound (1e-12)
// of the sum of every pair in full, summed_inductance_in_full. Where no
// layer is far enough from another for either (fewer than 64 layers, and for
// rows of 8 turns or more no two layers apart by the distance their rule
// needs, ten for 60-turn rows), the two are the same to the bit: every
// coil of the README's table is. docs/performance.md has the figures.
//
// Defined for finite d >= 0, l > 0, Cu > 0 and 0 < rho <= Cu / 2, and for
// windings whose layers the sum tells apart (inductance/summed_domain.h: a
// wire not too thin beside the bobbin's diameter); outside that it is not a
// number. 0 for N <= 0.
double summed_inductance(float d, float l, float Cu, std::int32_t N, double rho,
                         const std::optional<TypedLengths>& typed = std::nullopt);
double summed_inductance_in_full(float d, float l, float Cu, std::int32_t N, double rho,
                                 const std::optional<TypedLengths>& typed = std::nullopt);

struct SummedSearch {
  WindingStop stop = WindingStop::reached;  // reached, or turn_limit (fault: see below)
  std::int16_t N = 0;     // the fewest turns whose sum reaches L (kMaxTurns at the limit)
  double inductance = 0;  // the sum of those N turns, in henries
};

// The fewest turns, laid as above, whose summed inductance reaches L, within
// the search's kMaxTurns.
//
// N is the fewest turns by the sums in full (summed_inductance_in_full):
// that of N - 1 turns is below L. The search sums as summed_inductance
// does, and a target within twice kFarPairBound of a turn's sum is decided
// again with every pair in full. The inductance is summed_inductance(d, l,
// Cu, N, rho) to the bit, or, where the target was decided again, the sum
// in full, within the bound of it. Outside the domain of
// summed_inductance the stop is fault, with N = 0.
SummedSearch summed_search(float d, float l, float Cu, float L, double rho,
                           const std::optional<TypedLengths>& typed = std::nullopt);

// summed_search(d, l, Cu, L, rho) and summed_inductance(d, l, Cu, N, rho)
// in one pass over the layers, the same results to the bit: the layers up
// to the further of the two are summed once. N from 1 to kMaxTurns; 0 for
// no sum.
struct SummedSearchAndSum {
  SummedSearch search;
  double sum = 0;  // of N turns
};
SummedSearchAndSum summed_search_and_sum(float d, float l, float Cu, float L, std::int32_t N,
                                         double rho,
                                         const std::optional<TypedLengths>& typed = std::nullopt);

// One layer of N turns spread evenly over the bobbin's length l (for N Cu < l,
// a single part-filled layer), and the fewest such evenly spread turns that
// reach L; turn_limit when one layer's worth of turns (N Cu <= l) cannot.
//
// The turns lie at (k + 1/2) l / N, k from 0, at radius d/2 + Cu/2. At the
// turn limit, N and the inductance are those of the most turns that fit,
// whole_turns_that_fit(l, Cu) (0 turns and 0 H when not even one fits).
// Outside the domain of summed_inductance the inductance is not a number,
// and the search's stop is fault.
double spread_inductance(float d, float l, float Cu, std::int32_t N, double rho);
SummedSearch spread_search(float d, float l, float Cu, float L, double rho,
                           const std::optional<TypedLengths>& typed = std::nullopt);

// The same four for turns laid as `laying` says (inductance/winding_geometry.h:
// a pitch, insulation between layers, the orthocyclic winding), each layer
// holding laid_layer_turns (inductance/turn_layout.h). With the default
// laying, the same bits as above. Layers at a pitch or with insulation go
// through the same blocks and far rules, which take the layers' radial step
// and the pitch from the geometry; the orthocyclic winding's layers, shifted
// against each other, through blocks and rules of each parity's own
// (inductance/shifted_layer_stack.h).
// The pitch and the insulation finite and not negative; otherwise not a
// number, and a fault. `typed` decides the square winding's layers.
double summed_inductance(float d, float l, float Cu, const WindingLaying& laying, std::int32_t N,
                         double rho, const std::optional<TypedLengths>& typed = std::nullopt);
double summed_inductance_in_full(float d, float l, float Cu, const WindingLaying& laying,
                                 std::int32_t N, double rho,
                                 const std::optional<TypedLengths>& typed = std::nullopt);
SummedSearch summed_search(float d, float l, float Cu, const WindingLaying& laying, float L,
                           double rho, const std::optional<TypedLengths>& typed = std::nullopt);
SummedSearchAndSum summed_search_and_sum(float d, float l, float Cu, const WindingLaying& laying,
                                         float L, std::int32_t N, double rho,
                                         const std::optional<TypedLengths>& typed = std::nullopt);

}  // namespace aircoil
