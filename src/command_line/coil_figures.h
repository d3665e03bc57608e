// The figures of a winding beyond its turn count: its layers, its size,
// its wire's length, resistance and mass, and its inductance summed turn
// by turn; for the formula's answer, for the turns that really reach the
// wanted inductance, and for a given turn count.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "formula/winding.h"

namespace aircoil {

// The command line's values: as given (mm, mm, mm, mH) and as the search
// takes them (metres and henries, each converted once). A D given as -0 is
// 0, shown and reckoned so.
struct CoilValues {
  std::array<float, 4> given{};  // d, l, Cu, L (no L for a turn count)
  std::optional<float> copper;   // the bare copper's diameter, mm, when not CU
  float d = 0, l = 0, Cu = 0, L = 0;
  float copper_diameter = 0;  // metres: the copper's, or Cu
};
CoilValues coil_values(const std::array<float, 4>& given, std::optional<float> copper);

// Annealed copper at 20 °C (IEC 60028): resistivity 1/58 ohm mm^2/m, density
// 8.89 g/cm^3. 20.121885 m of 0.5 mm copper: 1.767 ohm, 35.1 g.
double wire_resistance(double length, double diameter);  // ohm, from m and m
double wire_mass(double length, double diameter);        // kg, from m and m

// The turns a full layer holds, l / Cu as the layer test forms it in the
// extended format: stored as a float, as the search would store it, where
// a float holds it (0.03 / 0.0005 is 59.999996); beyond 3.4e38, as for a
// 30 mm layer of wire below 8.8e-41 m, as a double, which holds every
// quotient of two floats.
double layer_capacity(float l, float Cu);

// One winding: its turns as laid, layer by layer, and what follows.
struct WindingFigures {
  std::int32_t N = 0;
  std::vector<std::int32_t> layer_turns;  // innermost first
  double capacity = 0;                    // turns a full layer holds (layer_capacity)
  double last_fill = 0;                   // the last layer's turns over the capacity
  double thickness = 0;                   // m: a wire diameter a layer
  double outer_diameter = 0;              // m
  double wire_length = 0;                 // m
  std::optional<float> search_length;     // the search's own M, where that is the length
  double resistance = 0;                  // ohm
  double mass = 0;                        // kg
  double inductance = 0;                  // H, summed turn by turn; NaN where it cannot be
  double ratio = 0;                       // inductance over the wanted one
  bool reached = true;                    // whether inductance reaches the wanted one
};

// Where the formula is weak for a winding (README, "How accurate is the
// model"): the advice that goes with each.
struct Weaknesses {
  bool last_layer_under_half = false;  // of two layers or more
  bool two_layers = false;
  bool part_filled_layer = false;  // a single layer the turns do not fill
  bool deeper_than_long = false;   // the winding thicker than the bobbin is long
  bool any() const {
    return last_layer_under_half || two_layers || part_filled_layer || deeper_than_long;
  }
};

struct ReportFigures {
  Winding search;          // the formula's answer; the rest only when it reached
  WindingFigures formula;  // its wire length the search's own M, as search_length
  WindingFigures summed;   // the fewest turns whose sum reaches L, if summed_computable
  // False when the sum cannot find them: the winding it would answer with
  // lies outside inductance/summed_domain.h.
  bool summed_computable = true;
  // For a single part-filled layer: the fewest turns spread evenly over the
  // bobbin that reach L, when one layer of them can.
  std::optional<WindingFigures> spread;
  bool spread_out_of_reach = false;
  Weaknesses weak;
};
ReportFigures report_figures(const CoilValues& v);

// A given turn count: the formula's inductance at that turn, bit for bit
// the search's, and the sum.
struct TurnsFigures {
  WoundTurns wound;       // the rest only when it did not fault
  WindingFigures summed;  // its wire length, resistance and mass the search's M
};
TurnsFigures turns_figures(const CoilValues& v, std::int16_t N);

}  // namespace aircoil
