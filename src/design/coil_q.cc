/*
 * Hands a wound coil and its wire to the frequency model for an exact Q, and separately computes a
 * floor on AC resistance from the wire alone, without winding a coil.
 */
#include "design/coil_q.h"

#include <algorithm>
#include <optional>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"

namespace aircoil {

// `wire` must be the one `c` was wound with, or the copied sums and diameters describe different
// windings.
WoundWinding wound_winding(const WoundCoil& c, const DesignWire& wire) {
  WoundWinding w;
  w.layer_turns = c.layer_turns;
  w.d = c.d;
  w.Cu = wire.Cu;
  w.copper = wire.copper;
  w.inductance = c.inductance;
  w.resistance = c.resistance;
  w.pitch = wire.laying.pitch;
  w.interlayer = wire.laying.interlayer;
  w.orthocyclic = wire.laying.orthocyclic;
  return w;
}

double coil_q(const WoundCoil& c, const DesignWire& wire, const FrequencyAsk& ask) {
  // An unset frequency goes in as 0, not as an empty optional, because the result's `at` is
  // dereferenced unchecked.
  const CoilAtFrequency at = coil_at_frequency(wound_winding(c, wire), ask.former_permittivity,
                                               std::optional<double>(ask.at.value_or(0)));
  return at.at->q;
}

double least_ac_factor(const DesignWire& wire, double frequency, std::int32_t layers) {
  const double delta = skin_depth(frequency);
  // A laying pitch below the wire's own diameter, 0 included, counts as turns touching.
  const double pitch = std::max(double{wire.laying.pitch}, double{wire.Cu});
  if (layers >= 2) return dowell_factor(layers, wire.copper, pitch, delta);
  // Radius over skin depth: 1 mm copper at a 0.25 mm depth gives 2.
  const double skin = skin_factor(double{wire.copper} / 2 / delta);
  return std::min(skin, dowell_factor(2, wire.copper, pitch, delta));
}

}  // namespace aircoil
