#include "command_line/coil_figures.h"

#include <numbers>

#include "extended/extended.h"
#include "formula/milli.h"
#include "inductance/summed_inductance.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

// The capacity as the layer test forms it, l / Cu in the extended format,
// stored once for showing.
float layer_capacity(float l, float Cu) {
  Fpu x;
  return x.store(x.div(l, Cu));
}

// The figures of N turns laid at pitch Cu from one end, layer over layer,
// as `layer_turns` says. The wire length is that of the turns as laid, each
// layer at its mean diameter d + (2j + 1) Cu, unless `search_length`, the
// search's own reckoning M, is given: it adds one Cu a layer, not two, and
// the formula's figures take it.
WindingFigures figures(const CoilValues& v, std::int32_t N, std::vector<std::int32_t> layer_turns,
                       double inductance, std::optional<float> search_length = std::nullopt) {
  WindingFigures f;
  f.N = N;
  f.capacity = layer_capacity(v.l, v.Cu);
  f.last_fill = layer_turns.back() / static_cast<double>(f.capacity);
  const auto layers = static_cast<double>(layer_turns.size());
  f.thickness = layers * v.Cu;
  f.outer_diameter = double{v.d} + 2 * f.thickness;
  if (search_length) {
    f.wire_length = *search_length;
  } else {
    for (std::size_t j = 0; j < layer_turns.size(); ++j) {
      const double diameter = double{v.d} + (2 * static_cast<double>(j) + 1) * v.Cu;
      f.wire_length += layer_turns[j] * std::numbers::pi * diameter;
    }
  }
  f.search_length = search_length;
  f.resistance = wire_resistance(f.wire_length, v.copper_diameter);
  f.mass = wire_mass(f.wire_length, v.copper_diameter);
  f.layer_turns = std::move(layer_turns);
  f.inductance = inductance;
  f.ratio = v.L > 0 ? inductance / v.L : 0;
  f.reached = inductance >= v.L;
  return f;
}

}  // namespace

CoilValues coil_values(const std::array<float, 4>& given, std::optional<float> copper,
                       const std::optional<Wire>& wire) {
  CoilValues v;
  v.given = given;
  v.copper = copper;
  v.wire = wire.value_or(wire_of_diameter(given[2]));
  if (!wire && copper) v.wire.copper = *copper;
  if (wire) copper = wire->copper;
  v.d = from_milli(given[0]);
  v.l = from_milli(given[1]);
  v.Cu = from_milli(given[2]);
  v.L = from_milli(given[3]);
  v.copper_diameter = copper ? from_milli(*copper) : v.Cu;
  return v;
}

ReportFigures report_figures(const CoilValues& v) {
  ReportFigures r;
  r.search = wind(v.d, v.l, v.Cu, v.L);
  if (r.search.stop != WindingStop::reached) return r;
  const double rho = double{v.copper_diameter} / 2;

  const std::int16_t N = r.search.N;
  r.formula = figures(v, N, lay_turns(v.l, v.Cu, N).layer_turns,
                      summed_inductance(v.d, v.l, v.Cu, N, rho), r.search.M);

  const SummedSearch summed = summed_search(v.d, v.l, v.Cu, v.L, rho);
  r.summed =
      figures(v, summed.N, lay_wound_turns(v.l, v.Cu, summed.N).layer_turns, summed.inductance);

  const WindingFigures& f = r.formula;
  const std::size_t layers = f.layer_turns.size();
  r.weak.last_layer_under_half = layers >= 2 && f.last_fill < 0.5;
  r.weak.two_layers = layers == 2;
  r.weak.part_filled_layer = layers == 1 && f.last_fill < 1;
  r.weak.deeper_than_long = f.thickness > v.l;

  if (r.weak.part_filled_layer) {
    const SummedSearch spread = spread_search(v.d, v.l, v.Cu, v.L, rho);
    if (spread.stop == WindingStop::reached) {
      r.spread = figures(v, spread.N, {spread.N}, spread.inductance);
    } else {
      r.spread_out_of_reach = true;
    }
  }
  return r;
}

TurnsFigures turns_figures(const CoilValues& v, std::int16_t N) {
  TurnsFigures t;
  t.wound = wind_turns(v.d, v.l, v.Cu, N);
  if (t.wound.winding.stop == WindingStop::fault) return t;
  const double rho = double{v.copper_diameter} / 2;
  t.summed = figures(v, N, lay_wound_turns(v.l, v.Cu, N).layer_turns,
                     summed_inductance(v.d, v.l, v.Cu, N, rho), t.wound.winding.M);
  return t;
}

}  // namespace aircoil
