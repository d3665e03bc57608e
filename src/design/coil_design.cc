#include "design/coil_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "design/least_wire.h"
#include "design/search_budget.h"
#include "formula/milli.h"
#include "formula/winding.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"

namespace aircoil {

namespace {

// Brooks and Turner's constant: L = 0.025491 c N^2 uH for c in cm, with
// uniform current over the c x c section. In square packing a winding c
// deep holds (c / Cu)^2 turns, so L = 0.025491 c^5 / Cu^4 and
// c = (L Cu^4 / 0.025491)^(1/5). For 1 mH of 0.5 mm wire: c = 0.755 cm.
// Only the start of the search; the sums decide.
Tenths brooks_estimate(float L, float Cu) {
  const double microhenries = double{L} * 1e6;
  const double pitch_cm = double{Cu} * 1e2;
  const double c_cm = std::pow(microhenries * std::pow(pitch_cm, 4) / 0.025491, 0.2);
  return static_cast<Tenths>(std::clamp(std::round(c_cm * 100), 1.0, double{kLargestTenths}));
}

// A full Brooks winding of more turns than this is not summed: its c is
// beyond the turn limit. The tenth below the smallest c that reaches holds
// at most this many and falls short, and a tenth more cannot bring the
// turns needed down to a quarter of them. Summing 131068 turns takes a
// tenth of a second.
constexpr std::int64_t kLargestFullWinding = 4 * std::int64_t{kMaxTurns};

// The full winding of the Brooks bobbin of c (length c, inner diameter 2c):
// c deep holds as many layers as c long holds turns.
std::int64_t full_winding(Tenths c, const DesignWire& wire) {
  const std::int64_t layer = whole_turns_that_fit(tenths_metres(c), wire.Cu);
  return layer * layer;
}

// Whether the full winding of c reaches L, or is too large to be summed.
// Both grow with c.
bool brooks_reaches(Tenths c, float L, const DesignWire& wire) {
  const std::int64_t full = full_winding(c, wire);
  if (full > kLargestFullWinding) return true;
  // Past the budget, as if it fell short (search_budget.h).
  if (!SearchBudget::may_run()) return false;
  SearchBudget::spend(full, whole_turns_that_fit(tenths_metres(c), wire.Cu));
  return summed_inductance(tenths_metres(2 * c), tenths_metres(c), wire.Cu, wire.laying,
                           static_cast<std::int32_t>(full), double{wire.copper} / 2) >= L;
}

CoilDesign brooks(float L, const DesignWire& wire) {
  CoilDesign design;
  design.form = DesignForm::brooks;
  // Far beyond the limit by the estimate, which the sums put within a few
  // per cent of c: its full winding is twice the most that is summed.
  const double estimate_turns =
      std::pow(double{tenths_metres(brooks_estimate(L, wire.Cu))} / wire.Cu, 2);
  if (estimate_turns > 2.0 * kLargestFullWinding) {
    design.coil.stop = WindingStop::turn_limit;
    return design;
  }
  // One turn at least: c no less than the wire.
  const Tenths least = tenths_at_least(wire.Cu);
  const auto reaches = [&](Tenths c) { return c >= least && brooks_reaches(c, L, wire); };
  // The inductance of the full winding grows with c (more turns, each wider),
  // so the smallest c that reaches lies between one that fails and one that
  // reaches: found from the estimate by doubling steps, then halving them.
  Tenths good = std::max(brooks_estimate(L, wire.Cu), least);
  Tenths bad = 0;
  Tenths step = std::max<Tenths>(1, good / 64);
  if (reaches(good)) {
    bad = good - step;
    while (bad >= least && reaches(bad)) {
      good = bad;
      step *= 2;
      bad = good - step;
    }
    bad = std::max(bad, least - 1);
  } else {
    bad = good;
    good = bad + step;
    while (!reaches(good)) {
      if (good >= kLargestTenths) {
        design.coil.stop = WindingStop::turn_limit;
        return design;
      }
      bad = good;
      step *= 2;
      good = std::min(bad + step, kLargestTenths);
    }
  }
  while (good - bad > 1) {
    const Tenths mid = bad + (good - bad) / 2;
    (reaches(mid) ? good : bad) = mid;
  }
  design.c = good;
  if (full_winding(good, wire) > kLargestFullWinding) {
    design.coil.stop = WindingStop::turn_limit;
    return design;
  }
  design.inner = tenths_millimetres(2 * good);
  design.length = tenths_millimetres(good);
  design.coil = wind_to(tenths_metres(2 * good), tenths_metres(good), wire, L);
  return design;
}

// The coil of a bobbin found on the grid, or the turn limit where none is.
CoilDesign found(DesignForm form, std::optional<GridCoil> grid, std::optional<float> inner,
                 std::optional<float> length) {
  CoilDesign design;
  design.form = form;
  if (!grid || !fits(grid->coil)) {
    design.coil.stop = WindingStop::turn_limit;
    return design;
  }
  design.inner = inner ? *inner : tenths_millimetres(grid->inner);
  design.length = length ? *length : tenths_millimetres(grid->length);
  design.coil = std::move(grid->coil);
  return design;
}

}  // namespace

CoilDesign design_coil(float L, const DesignWire& wire, const BobbinChoice& bobbin) {
  if (bobbin.inner && bobbin.length) {
    CoilDesign design;
    design.form = DesignForm::given;
    design.inner = *bobbin.inner;
    design.length = *bobbin.length;
    const float d = from_milli(*bobbin.inner);
    const float l = from_milli(*bobbin.length);
    // As the report decides it: where the formula's search runs to the turn
    // limit, so does the answer, without summing 32767 turns first.
    if (wind(d, l, wire.Cu, L).stop == WindingStop::turn_limit) {
      design.coil.stop = WindingStop::turn_limit;
      return design;
    }
    design.coil = wind_to(d, l, wire, L);
    if (bobbin.one_layer && design.coil.stop == WindingStop::reached &&
        design.coil.layer_turns.size() > 1) {
      design.coil = WoundCoil{};
      design.coil.stop = WindingStop::turn_limit;
    }
    return design;
  }
  if (bobbin.inner || bobbin.length || bobbin.one_layer) {
    return least_wire_design(L, wire, bobbin, kNoWire);
  }
  return brooks(L, wire);
}

CoilDesign least_wire_design(float L, const DesignWire& wire, const BobbinChoice& bobbin,
                             double cap) {
  if (bobbin.inner && bobbin.length) return design_coil(L, wire, bobbin);
  if (bobbin.inner) {
    // A Brooks coil's length is half its inner diameter; on a bare axis,
    // the Brooks coil's own.
    const Tenths start =
        *bobbin.inner > 0
            ? static_cast<Tenths>(std::min(double{*bobbin.inner} * 5.0, double{kLargestTenths}))
            : brooks_estimate(L, wire.Cu);
    return found(
        DesignForm::length_chosen,
        least_wire_length(L, wire, from_milli(*bobbin.inner), start, cap, bobbin.one_layer),
        bobbin.inner, std::nullopt);
  }
  if (bobbin.length) {
    return found(DesignForm::inner_chosen,
                 least_wire_inner(L, wire, from_milli(*bobbin.length), cap, bobbin.one_layer),
                 std::nullopt, bobbin.length);
  }
  return found(DesignForm::lightest,
               least_wire_bobbin(L, wire, brooks_estimate(L, wire.Cu), cap, bobbin.one_layer),
               std::nullopt, std::nullopt);
}

}  // namespace aircoil
