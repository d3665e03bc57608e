/*
 * Winds one bobbin with one wire and measures the result. The summed search gives the turn count,
 * the turns are then laid out in layers, and the layer counts feed the wire length, the resistance
 * and the flange check. Each bobbin's work is charged to the shared search budget, which is asked
 * before the search starts.
 */
#include "design/wound_coil.h"

#include <numbers>

#include "design/search_budget.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {

WoundCoil wind_to(float d, float l, const DesignWire& wire, float L) {
  WoundCoil coil;
  coil.d = d;
  coil.l = l;
  // Past the design's budget a bobbin is not weighed: it counts as not
  // reaching, and the design is refused (search_budget.h).
  if (!SearchBudget::may_run()) {
    coil.stop = WindingStop::turn_limit;
    return coil;
  }
  const SummedSearch s = summed_search(d, l, wire.Cu, wire.laying, L, double{wire.copper} / 2);
  // A search that did not reach, a fault included, is charged as the full kMaxTurns.
  SearchBudget::spend(s.stop == WindingStop::reached ? s.N : kMaxTurns,
                      laid_layer_turns(l, wire.Cu, wire.laying, 0));
  coil.stop = s.stop;
  if (s.stop != WindingStop::reached) return coil;
  coil.N = s.N;
  coil.inductance = s.inductance;
  coil.layer_turns = lay_wound_turns(l, wire.Cu, wire.laying, s.N).layer_turns;
  coil.wire_length = laid_length(d, wire, coil.layer_turns);
  coil.resistance = wire_resistance(coil.wire_length, wire.copper);
  // A winding exactly as wide as the flange still fits.
  coil.past_flange = wire.max_outer > 0 && wound_outer_diameter(d, wire, coil.layer_turns.size()) >
                                               double{wire.max_outer};
  return coil;
}

double laid_length(float d, float Cu, const std::vector<std::int32_t>& layer_turns) {
  double length = 0;
  for (std::size_t j = 0; j < layer_turns.size(); ++j) {
    // With d = 10 mm and Cu = 1 mm, layer 0 has diameter 11 mm and layer 1 has 13 mm.
    const double diameter = double{d} + (2 * static_cast<double>(j) + 1) * Cu;
    length += layer_turns[j] * std::numbers::pi * diameter;
  }
  return length;
}

double laid_length(float d, const DesignWire& wire, const std::vector<std::int32_t>& layer_turns) {
  if (wire.laying.square_touching(wire.Cu)) {
    return laid_length(d, wire.Cu, layer_turns) + double{wire.leads};
  }
  const WindingGeometry g(d, wire.Cu, wire.laying);
  double length = 0;
  for (std::size_t j = 0; j < layer_turns.size(); ++j) {
    // The geometry gives the radius of the layer's wire centres, hence the doubling.
    length += layer_turns[j] * std::numbers::pi * (2 * g.radius(static_cast<double>(j)));
  }
  return length + double{wire.leads};
}

double wound_outer_diameter(float d, const DesignWire& wire, std::size_t layers) {
  if (wire.laying.square_touching(wire.Cu)) {
    return double{d} + 2 * (static_cast<double>(layers) * double{wire.Cu});
  }
  const WindingGeometry g(d, wire.Cu, wire.laying);
  // Counts from the last layer's centre, index layers - 1, so at least one layer is needed here.
  return 2 * (g.radius(static_cast<double>(layers) - 1) + double{wire.Cu} / 2);
}

}  // namespace aircoil
