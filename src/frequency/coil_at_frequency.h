// A wound coil at its working frequency: its self-capacitance and
// self-resonance always; at a given frequency its skin depth, AC
// resistance, Q and the apparent inductance and resistance, where the
// lumped picture of an inductance beside its self-capacitance holds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace aircoil {

// The winding as it is wound, in metres, ohms and henries.
struct WoundWinding {
  std::vector<std::int32_t> layer_turns;  // innermost first, side by side at pitch Cu
  double d = 0;                           // the bobbin's diameter
  double Cu = 0;                          // the pitch: the wire's overall diameter
  double copper = 0;                      // the copper's diameter
  double inductance = 0;                  // summed; NaN where it cannot be
  double resistance = 0;                  // DC, at 20 °C
  // Laid otherwise than touching in square layers
  // (inductance/winding_geometry.h); the defaults are the square winding.
  double pitch = 0;       // the turns' axial distance, centre to centre; Cu where not above it
  double interlayer = 0;  // insulation between layers, its thickness
  bool orthocyclic = false;
  // In sections, each section's layers (layer_turns is the first's); empty
  // for a winding in one piece.
  std::vector<std::vector<std::int32_t>> sections;
  double turn_pitch() const { return pitch > Cu ? pitch : Cu; }
};

enum class CapacitanceModel : std::uint8_t {
  single_layer,  // Knight's formula, fitted to Medhurst's measurements
  layers,        // the layer-to-layer energy estimate
  unknown,       // several layers of wire with no enamel known
  too_short,     // a single layer shorter than Medhurst's shortest, l/D 0.1
  // Sections in series, each with its own single layer's or layers'
  // capacitance, the capacitance across the gaps between them left out.
  sections,
};

// Medhurst measured single layers from l/D = 0.1 to 50. Knight's formula
// has the long coil's limit, 4 eps0 l / pi, beyond 50; below 0.1 nothing
// bounds it, and there is no figure.
inline constexpr double kShortestSingleLayer = 0.1;

enum class ProximityModel : std::uint8_t {
  none,      // one turn: no other turn's field
  medhurst,  // a single layer: Medhurst's measured factor, joined toward DC
  dowell,    // several layers: Dowell's 1-D formula
};

// Past this part of the resonance the apparent values' formulas, and the
// lumped picture itself, are not given (Hartshorn 1940 finds them good to
// about 0.8 f0).
inline constexpr double kLumpedUpTo = 0.8;

struct AtFrequency {
  double at = 0;           // Hz
  double skin_depth = 0;   // m
  double skin_factor = 0;  // the isolated wire's R_ac / R_dc
  double proximity_factor = 0;
  double ac_resistance = 0;  // R_dc * skin * proximity
  // Below kLumpedUpTo of the resonance; NaN from there on, or where the
  // resonance is unknown.
  double q = 0;
  double apparent_inductance = 0;
  double apparent_resistance = 0;
  bool lumped = false;  // whether the three above are numbers
};

struct CoilAtFrequency {
  CapacitanceModel capacitance_model = CapacitanceModel::single_layer;
  // F. For the layers' estimate the higher of the enamel's bounds (the
  // lower resonance, the earlier end of the lumped picture), with the
  // lower beside it; NaN where unknown.
  double self_capacitance = 0;
  double self_capacitance_low = 0;
  bool insulated = false;     // insulation between layers, its permittivity bounded
  std::int32_t sections = 1;  // for CapacitanceModel::sections
  // Hz: 1 / (2 pi sqrt(L C)), the resonance across the ends with one of
  // them earthed, as Medhurst measured; NaN where L or C is unknown.
  double self_resonance = 0;
  ProximityModel proximity_model = ProximityModel::none;
  std::optional<AtFrequency> at;
};

// `former_permittivity` inside a single layer; `frequency` Hz where given.
// A winding with no enamel known (`copper` equal to `Cu`) has a single
// layer's capacitance but not several layers'.
CoilAtFrequency coil_at_frequency(const WoundWinding& w, double former_permittivity,
                                  std::optional<double> frequency);

}  // namespace aircoil
