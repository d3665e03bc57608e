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
#include "wire/wire.h"

namespace aircoil {

// The command line's values: as given (mm, mm, mm, mH) and as the search
// takes them (metres and henries, each converted once). A D given as -0 is
// 0, shown and reckoned so.
struct CoilValues {
  std::array<float, 4> given{};  // d, l, Cu, L (no L for a turn count)
  std::optional<float> copper;   // the bare copper's diameter, mm, when not CU
  Wire wire;                     // CU's wire: a plain diameter or a named one, mm
  float d = 0, l = 0, Cu = 0, L = 0;
  float copper_diameter = 0;  // metres: the copper's, or Cu
};
// `wire`: CU named by gauge (its pitch is given[2]); otherwise a plain
// diameter, with `copper` as its copper where given.
CoilValues coil_values(const std::array<float, 4>& given, std::optional<float> copper,
                       const std::optional<Wire>& wire = std::nullopt);

// The turns a full layer holds, l / Cu as the layer test forms it in the
// extended format: stored as a float, as the search would store it, where
// a float holds it (0.03 / 0.0005 is 59.999996); beyond 3.4e38, as for a
// 30 mm layer of wire below 8.8e-41 m, as a double, which holds every
// quotient of two floats.
double layer_capacity(float l, float Cu);

// One winding: its turns layer by layer, and what follows. The formula's
// column shows the formula's layers, which decide its turn count and may
// hold one turn more than fit; every other column shows the coil as
// wound. The wire length, resistance and mass are always those of the
// turns as wound, each at its layer's centre diameter d + (2j + 1) Cu.
struct WindingFigures {
  std::int32_t N = 0;
  bool model_layers = false;                // layer_turns and capacity are the formula's
  std::vector<std::int32_t> layer_turns;    // innermost first
  double capacity = 0;                      // turns a full layer holds: l / Cu, or the whole turns
  double last_fill = 0;                     // the last layer's turns over the capacity
  double thickness = 0;                     // m: a wire diameter a layer
  double outer_diameter = 0;                // m
  double wire_length = 0;                   // m, as wound
  std::optional<float> model_length;        // the formula's own M: one Cu a layer short
  std::optional<float> formula_inductance;  // the formula's own Lpr(N), H
  double resistance = 0;                    // ohm, as wound
  double mass = 0;                          // kg, as wound
  double inductance = 0;                    // H, summed turn by turn; NaN where it cannot be
  double ratio = 0;                         // inductance over the wanted one
  bool reached = true;                      // whether inductance reaches the wanted one
};

// Where the formula is weak for a winding (docs/accuracy.md): the advice
// that goes with each; and where the figures themselves are rough.
struct Weaknesses {
  bool last_layer_under_half = false;  // of two layers or more
  bool two_layers = false;
  bool part_filled_layer = false;  // a single layer the turns do not fill
  bool deeper_than_long = false;   // the winding thicker than the bobbin is long
  // A layer of the formula holds more turns than fit (l / Cu just above a
  // whole number, or a whole number): the coil as wound holds fewer.
  bool model_layer_overfull = false;
  // The innermost turns' radius under five times the copper's: the ring
  // formula for a turn's own inductance assumes a thin wire.
  bool tight_turns = false;
  bool any() const {
    return last_layer_under_half || two_layers || part_filled_layer || deeper_than_long ||
           model_layer_overfull || tight_turns;
  }
};

struct ReportFigures {
  Winding search;          // the formula's answer; the rest only when it reached
  WindingFigures formula;  // the formula's turns, with its M and Lpr
  WindingFigures
      summed;  // the fewest turns whose sum reaches L, side by side, if summed_computable
  // False when the sum cannot find them: the winding it would answer with
  // lies outside inductance/summed_domain.h.
  bool summed_computable = true;
  // For a single part-filled layer: the fewest turns spread evenly over the
  // bobbin that reach L, when one layer of them can.
  std::optional<WindingFigures> spread;
  bool spread_out_of_reach = false;
  std::int32_t whole_turns = 0;  // the turns a layer of the coil as wound holds
  Weaknesses weak;
};
ReportFigures report_figures(const CoilValues& v);

// The count to wind: the summed turns side by side, and for a single
// part-filled layer the evenly spread turns too, with their spacing
// centre to centre (m). Nothing when the summed search met the limit.
struct CountToWind {
  const WindingFigures* side_by_side = nullptr;
  const WindingFigures* spread = nullptr;
  double spacing = 0;
};
CountToWind count_to_wind(const CoilValues& v, const ReportFigures& r);

// A given turn count: the formula's inductance at that turn, bit for bit
// the search's, and the sum.
struct TurnsFigures {
  WoundTurns wound;       // the rest only when it did not fault
  WindingFigures summed;  // the coil as wound, with the formula's M and Lpr
  bool tight_turns = false;
};
TurnsFigures turns_figures(const CoilValues& v, std::int16_t N);

}  // namespace aircoil
