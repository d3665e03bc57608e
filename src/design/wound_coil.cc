/*
 * Takes the turn count from the summed search, then lays those turns out in layers, whose counts
 * give the wire length and from it the resistance.
 */
#include "design/wound_coil.h"

#include <numbers>

#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {

WoundCoil wind_to(float d, float l, const DesignWire& wire, float L) {
  WoundCoil coil;
  coil.d = d;
  coil.l = l;
  // Turns are spaced by the overall diameter, but the last argument is the bare copper's radius.
  const SummedSearch s = summed_search(d, l, wire.Cu, L, double{wire.copper} / 2);
  coil.stop = s.stop;
  if (s.stop != WindingStop::reached) return coil;
  coil.N = s.N;
  coil.inductance = s.inductance;
  coil.layer_turns = lay_wound_turns(l, wire.Cu, s.N).layer_turns;
  coil.wire_length = laid_length(d, wire.Cu, coil.layer_turns);
  coil.resistance = wire_resistance(coil.wire_length, wire.copper);
  return coil;
}

double laid_length(float d, float Cu, const std::vector<std::int32_t>& layer_turns) {
  double length = 0;
  for (std::size_t j = 0; j < layer_turns.size(); ++j) {
    // Half a pitch out on each side: d = 10 mm and Cu = 0.5 mm give 10.5 mm, then 11.5 mm.
    const double diameter = double{d} + (2 * static_cast<double>(j) + 1) * Cu;
    length += layer_turns[j] * std::numbers::pi * diameter;
  }
  return length;
}

}  // namespace aircoil
