#include "frequency/coil_at_frequency.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"
#include "frequency/self_capacitance.h"
#include "frequency/turn_field.h"

namespace aircoil {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A single layer's length: its turns side by side, each one pitch wide;
// its diameter to the wires' centres.
double single_length(const WoundWinding& w) { return w.layer_turns.front() * w.Cu; }
double single_diameter(const WoundWinding& w) { return w.d + w.Cu; }

void capacitance(const WoundWinding& w, double former_permittivity, CoilAtFrequency& c) {
  if (w.layer_turns.size() == 1) {
    if (single_length(w) < kShortestSingleLayer * single_diameter(w)) {
      c.capacitance_model = CapacitanceModel::too_short;
      c.self_capacitance = kNaN;
      c.self_capacitance_low = kNaN;
      return;
    }
    c.capacitance_model = CapacitanceModel::single_layer;
    c.self_capacitance =
        single_layer_capacitance(single_length(w), single_diameter(w), w.Cu, former_permittivity);
    c.self_capacitance_low = c.self_capacitance;
    return;
  }
  const double high = turn_to_turn_capacitance(w.copper, w.Cu, kEnamelPermittivityHigh);
  const double low = turn_to_turn_capacitance(w.copper, w.Cu, kEnamelPermittivityLow);
  if (std::isnan(high) || std::isnan(low)) {
    c.capacitance_model = CapacitanceModel::unknown;
    c.self_capacitance = kNaN;
    c.self_capacitance_low = kNaN;
    return;
  }
  c.capacitance_model = CapacitanceModel::layers;
  c.self_capacitance = layered_capacitance(w.layer_turns, w.d, w.Cu, high);
  c.self_capacitance_low = layered_capacitance(w.layer_turns, w.d, w.Cu, low);
}

ProximityModel proximity_model(const WoundWinding& w) {
  if (w.layer_turns.size() > 1) return ProximityModel::dowell;
  return w.layer_turns.front() == 1 ? ProximityModel::none : ProximityModel::medhurst;
}

double proximity(const WoundWinding& w, double delta, ProximityModel model) {
  const double x = w.copper / 2 / delta;
  switch (model) {
    case ProximityModel::none: return 1;
    case ProximityModel::medhurst:
      // His factor for his coils, carried over to this one by the field on
      // its turns against theirs (frequency/turn_field.h).
      return 1 +
             ((single_layer_proximity(single_length(w) / single_diameter(w), w.Cu / w.copper, x) -
               1) *
              medhurst_share(w));
    case ProximityModel::dowell:
      return dowell_factor(static_cast<std::int32_t>(w.layer_turns.size()), w.copper, w.Cu, delta) /
             skin_factor(x);
  }
  return 1;
}

}  // namespace

CoilAtFrequency coil_at_frequency(const WoundWinding& w, double former_permittivity,
                                  std::optional<double> frequency) {
  CoilAtFrequency c;
  capacitance(w, former_permittivity, c);
  c.self_resonance = 1 / (2 * std::numbers::pi * std::sqrt(w.inductance * c.self_capacitance));
  c.proximity_model = proximity_model(w);
  if (!frequency) return c;

  AtFrequency a;
  a.at = *frequency;
  a.skin_depth = skin_depth(*frequency);
  a.skin_factor = skin_factor(w.copper / 2 / a.skin_depth);
  a.proximity_factor = proximity(w, a.skin_depth, c.proximity_model);
  a.ac_resistance = w.resistance * a.skin_factor * a.proximity_factor;
  const double ratio = *frequency / c.self_resonance;
  a.lumped = ratio < kLumpedUpTo;  // false for NaN too
  if (a.lumped) {
    // Hartshorn (1940): L / (1 - (f/f0)^2) and R / (1 - (f/f0)^2)^2.
    const double shrink = 1 - (ratio * ratio);
    a.apparent_inductance = w.inductance / shrink;
    a.apparent_resistance = a.ac_resistance / (shrink * shrink);
    a.q = 2 * std::numbers::pi * *frequency * a.apparent_inductance / a.apparent_resistance;
  } else {
    a.q = kNaN;
    a.apparent_inductance = kNaN;
    a.apparent_resistance = kNaN;
  }
  c.at = a;
  return c;
}

}  // namespace aircoil
