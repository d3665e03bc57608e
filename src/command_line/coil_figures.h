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
// takes them (metres and henries, each converted once).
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

// One winding: its turns as laid, layer by layer, and what follows.
struct WindingFigures {
  std::int32_t N = 0;
  std::vector<std::int32_t> layer_turns;  // innermost first
  float capacity = 0;                     // turns a full layer holds, l / Cu, not rounded
  double last_fill = 0;                   // the last layer's turns over the capacity
  double thickness = 0;                   // m: a wire diameter a layer
  double outer_diameter = 0;              // m
  double wire_length = 0;                 // m
  std::optional<float> search_length;     // the search's own M, where that is the length
  double resistance = 0;                  // ohm
  double mass = 0;                        // kg
  double inductance = 0;                  // H, summed turn by turn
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
  WindingFigures summed;   // the fewest turns whose sum reaches L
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
