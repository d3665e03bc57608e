// The fewest turns of a single layer that reach an inductance, bounded in
// a time proportional to the turns: equal rings side by side at one pitch
// sum to L_N = N L1 + 2 sum_{j<N} (N - j) M(j), so each turn's increment,
// L1 + 2 sum_{j<N} M(j), takes one mutual inductance more than the last.
// The summed inductance (inductance/summed_inductance.h) is within 1e-9
// of this filament sum; bounds taken within kSingleLayerTolerance of it
// hold for the summed search's own turns. A design's search prunes with
// these, and winds with the summed search what it may choose.
#pragma once

#include <cstdint>

#include "design/wound_coil.h"

namespace aircoil {

inline constexpr double kSingleLayerTolerance = 1e-7;

struct TurnBounds {
  // The summed search's fewest turns N lie from `least` to `most`;
  // `least` above kMaxTurns where no count reaches (the turn limit), and
  // `most` above kMaxTurns where the bound cannot say that one does.
  std::int32_t least = 0, most = 0;
  double inductance = 0;  // the filament sum of `most` turns, where it reaches
};

// All the turns in one layer on an inner diameter of d metres, laid as
// `wire` is (its pitch and the first layer's radius).
TurnBounds single_layer_turns(float d, const DesignWire& wire, float L);

// No more than the summed inductance of n turns in one layer on d.
double single_layer_inductance_above(float d, const DesignWire& wire, std::int32_t n);

}  // namespace aircoil
