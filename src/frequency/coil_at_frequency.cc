#include "frequency/coil_at_frequency.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "frequency/proximity.h"
#include "frequency/round_wire.h"
#include "frequency/self_capacitance.h"
#include "frequency/turn_field.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A single layer's length: its turns side by side, each one pitch wide;
// its diameter to the wires' centres.
double single_length(const WoundWinding& w, std::int32_t turns) { return turns * w.turn_pitch(); }
double single_length(const WoundWinding& w) { return single_length(w, w.layer_turns.front()); }
double single_diameter(const WoundWinding& w) { return w.d + w.Cu; }

bool square(const WoundWinding& w) { return w.interlayer == 0 && !w.orthocyclic; }

// One piece of winding, the whole coil or one of its sections, its layers
// `layers`: its model and the capacitance's two ends.
struct Piece {
  CapacitanceModel model = CapacitanceModel::single_layer;
  double high = kNaN, low = kNaN;
};

Piece piece(const WoundWinding& w, const std::vector<std::int32_t>& layers,
            double former_permittivity) {
  Piece c;
  if (layers.size() == 1) {
    if (single_length(w, layers.front()) < kShortestSingleLayer * single_diameter(w)) {
      c.model = CapacitanceModel::too_short;
      return c;
    }
    c.high = single_layer_capacitance(single_length(w, layers.front()), single_diameter(w),
                                      w.turn_pitch(), former_permittivity);
    c.low = c.high;
    return c;
  }
  // Insulation between layers of a permittivity not known: counted as air
  // at the lower end, which is the least it can be; at the upper, as
  // closing the gap, which no permittivity passes.
  const double high = turn_to_turn_capacitance(w.copper, w.Cu, kEnamelPermittivityHigh);
  const double low = turn_to_turn_capacitance(w.copper, w.Cu, kEnamelPermittivityLow, w.interlayer);
  if (std::isnan(high) || std::isnan(low)) {
    c.model = CapacitanceModel::unknown;
    return c;
  }
  c.model = CapacitanceModel::layers;
  if (square(w)) {
    c.high = layered_capacitance(layers, w.d, w.Cu, high);
    c.low = layered_capacitance(layers, w.d, w.Cu, low);
    return c;
  }
  const double step = w.orthocyclic ? kHalfRootThree * w.Cu : w.Cu + w.interlayer;
  c.high = laid_layers_capacitance(layers, w.d, w.Cu, step, w.orthocyclic, high);
  c.low = laid_layers_capacitance(layers, w.d, w.Cu, step, w.orthocyclic, low);
  return c;
}

std::int64_t turns_of(const std::vector<std::int32_t>& layers) {
  std::int64_t n = 0;
  for (const std::int32_t t : layers) n += t;
  return n;
}

void capacitance(const WoundWinding& w, double former_permittivity, CoilAtFrequency& c) {
  if (w.sections.size() <= 1) {
    const Piece p = piece(w, w.layer_turns, former_permittivity);
    c.capacitance_model = p.model;
    c.self_capacitance = p.high;
    c.self_capacitance_low = p.low;
    return;
  }
  // Sections in series, the voltage spread evenly over the turns: section
  // k, of N_k of the N turns, holds N_k / N of it, and stores
  // C_k (N_k V / N)^2 / 2, so C_s = sum C_k (N_k / N)^2; K equal sections
  // of C each give C / K, as K capacitors in series do.
  std::int64_t total = 0;
  for (const auto& s : w.sections) total += turns_of(s);
  double high = 0;
  double low = 0;
  for (const auto& s : w.sections) {
    // Fewer turns than sections leave some empty: no voltage across them.
    if (turns_of(s) == 0) continue;
    const Piece p = piece(w, s, former_permittivity);
    if (std::isnan(p.high) || std::isnan(p.low)) {
      c.capacitance_model = p.model;
      c.self_capacitance = kNaN;
      c.self_capacitance_low = kNaN;
      return;
    }
    const double share = static_cast<double>(turns_of(s)) / static_cast<double>(total);
    high += p.high * share * share;
    low += p.low * share * share;
  }
  c.capacitance_model = CapacitanceModel::sections;
  c.sections = static_cast<std::int32_t>(w.sections.size());
  c.self_capacitance = high;
  c.self_capacitance_low = low;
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
      return 1 + ((single_layer_proximity(single_length(w) / single_diameter(w),
                                          w.turn_pitch() / w.copper, x) -
                   1) *
                  medhurst_share(w));
    case ProximityModel::dowell:
      return dowell_factor(static_cast<std::int32_t>(w.layer_turns.size()), w.copper,
                           w.turn_pitch(), delta) /
             skin_factor(x);
  }
  return 1;
}

}  // namespace

CoilAtFrequency coil_at_frequency(const WoundWinding& w, double former_permittivity,
                                  std::optional<double> frequency) {
  CoilAtFrequency c;
  capacitance(w, former_permittivity, c);
  // Several layers with insulation between them: at the lower end it is air.
  c.insulated = w.interlayer > 0 && (c.capacitance_model == CapacitanceModel::layers ||
                                     (c.capacitance_model == CapacitanceModel::sections &&
                                      c.self_capacitance_low != c.self_capacitance));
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
