#include "report/coil_figures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "extended/extended.h"
#include "formula/milli.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

// The whole turns a layer of the coil as wound holds. Past kMaxWholeTurns,
// where no winding fills a layer, the quotient's own whole part, so that a
// 30 mm layer of 8e-38 mm wire is said to hold 3.75e38 turns.
double wound_capacity(float l, float Cu) {
  const std::int32_t whole = wound_layer_turns(l, Cu);
  if (whole < kMaxWholeTurns) return whole;
  return std::floor(static_cast<double>(l) / static_cast<double>(Cu));
}

// The figures of N turns: `shown` the layers the column shows (the
// formula's or the coil as wound), and the wire of the coil as wound, turn
// by turn at its layer's centre diameter d + (2j + 1) Cu. For 20 30 0.5 1
// the formula's 298 turns lie as 60, 60, 60, 60 and 58 at 20.5, 21.5, ...
// 24.5 mm: 21.05 m, where the formula's own M, which widens each layer by
// one Cu instead of two, is 20.12 m.
WindingFigures figures(const CoilValues& v, std::int32_t N, std::vector<std::int32_t> shown,
                       bool model_layers, double inductance) {
  WindingFigures f;
  f.N = N;
  f.model_layers = model_layers;
  f.capacity = model_layers ? layer_capacity(v.l, v.Cu) : wound_capacity(v.l, v.Cu);
  f.last_fill = shown.back() / f.capacity;
  const auto layers = static_cast<double>(shown.size());
  f.thickness = layers * v.Cu;
  f.outer_diameter = double{v.d} + 2 * f.thickness;
  const std::vector<std::int32_t> laid = lay_wound_turns(v.l, v.Cu, N).layer_turns;
  for (std::size_t j = 0; j < laid.size(); ++j) {
    const double diameter = double{v.d} + (2 * static_cast<double>(j) + 1) * v.Cu;
    f.wire_length += laid[j] * std::numbers::pi * diameter;
  }
  f.resistance = wire_resistance(f.wire_length, v.copper_diameter);
  f.mass = wire_mass(f.wire_length, v.copper_diameter);
  f.layer_turns = std::move(shown);
  f.inductance = inductance;
  f.ratio = v.L > 0 ? inductance / v.L : 0;
  f.reached = inductance >= v.L;
  return f;
}

// The innermost turns' radius d/2 + Cu/2 under five copper radii: there
// the ring's own inductance, mu0 a (ln(8a/rho) - 7/4), which assumes
// rho << a, is rough, and at d = 0 it is far off.
bool tight(const CoilValues& v) {
  const double a = double{v.d} / 2 + double{v.Cu} / 2;
  return a < 5 * (double{v.copper_diameter} / 2);
}

}  // namespace

double layer_capacity(float l, float Cu) {
  Fpu x;
  const float stored = x.store(x.div(l, Cu));
  if (std::isfinite(stored)) return stored;
  return static_cast<double>(l) / static_cast<double>(Cu);
}

CoilValues coil_values(const std::array<float, 4>& given, std::optional<float> copper,
                       const std::optional<Wire>& wire) {
  CoilValues v;
  v.given = given;
  // D may be 0, typed as -0: the report shows "D 0 mm" and JSON 0, and the
  // search is the same with either zero (the model adds d to the winding's
  // thickness, never divides by it alone).
  if (v.given[0] == 0) v.given[0] = 0;
  v.copper = copper;
  v.wire = wire.value_or(wire_of_diameter(given[2]));
  if (!wire && copper) v.wire.copper = *copper;
  if (wire) copper = wire->copper;
  v.d = from_milli(v.given[0]);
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
  r.whole_turns = wound_layer_turns(v.l, v.Cu);

  // The formula's turns summed and the summed search in one pass over the
  // layers: the same values as summed_inductance and summed_search.
  const std::int16_t N = r.search.N;
  const SummedSearchAndSum both = summed_search_and_sum(v.d, v.l, v.Cu, v.L, N, rho);
  r.formula = figures(v, N, lay_turns(v.l, v.Cu, N).layer_turns, true, both.sum);
  r.formula.model_length = r.search.M;
  r.formula.formula_inductance = wind_turns(v.d, v.l, v.Cu, N).Lpr;

  const SummedSearch& summed = both.search;
  // With the answer's winding outside the sum's domain, a fault: there is
  // no such column. (Every other failure of the search is excluded by the
  // values' checks.)
  r.summed_computable = summed.stop != WindingStop::fault;
  if (r.summed_computable) {
    r.summed = figures(v, summed.N, lay_wound_turns(v.l, v.Cu, summed.N).layer_turns, false,
                       summed.inductance);
  }

  const WindingFigures& f = r.formula;
  const std::size_t layers = f.layer_turns.size();
  r.weak.last_layer_under_half = layers >= 2 && f.last_fill < 0.5;
  r.weak.two_layers = layers == 2;
  r.weak.part_filled_layer = layers == 1 && f.last_fill < 1;
  r.weak.deeper_than_long = f.thickness > v.l;
  r.weak.model_layer_overfull = std::any_of(f.layer_turns.begin(), f.layer_turns.end(),
                                            [&](std::int32_t n) { return n > r.whole_turns; });
  r.weak.tight_turns = tight(v);

  if (r.weak.part_filled_layer) {
    const SummedSearch spread = spread_search(v.d, v.l, v.Cu, v.L, rho);
    if (spread.stop == WindingStop::reached) {
      r.spread = figures(v, spread.N, {spread.N}, false, spread.inductance);
    } else {
      r.spread_out_of_reach = true;
    }
  }
  return r;
}

CountToWind count_to_wind(const CoilValues& v, const ReportFigures& r) {
  CountToWind c;
  if (!r.summed_computable || !r.summed.reached) return c;
  c.side_by_side = &r.summed;
  if (r.spread && r.summed.layer_turns.size() == 1) {
    c.spread = &*r.spread;
    c.spacing = double{v.l} / r.spread->N;
  }
  return c;
}

TurnsFigures turns_figures(const CoilValues& v, std::int16_t N) {
  TurnsFigures t;
  t.wound = wind_turns(v.d, v.l, v.Cu, N);
  if (t.wound.winding.stop == WindingStop::fault) return t;
  const double rho = double{v.copper_diameter} / 2;
  t.summed = figures(v, N, lay_wound_turns(v.l, v.Cu, N).layer_turns, false,
                     summed_inductance(v.d, v.l, v.Cu, N, rho));
  t.summed.model_length = t.wound.winding.M;
  t.summed.formula_inductance = t.wound.Lpr;
  t.tight_turns = tight(v);
  return t;
}

}  // namespace aircoil
