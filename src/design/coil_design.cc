#include "design/coil_design.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

#include "formula/milli.h"
#include "formula/winding.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"

namespace aircoil {

namespace {

constexpr double kNoWire = std::numeric_limits<double>::infinity();

// No bobbin on the grid is larger: 100 m. A design that needs one is beyond
// the turn limit long before.
constexpr Tenths kLargestTenths = 1'000'000;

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

// The grid point from `least` on with the least wire, `wire_at(k)` giving
// the wire of point k (kNoWire where none reaches). Ties go to the smaller.
//
// The wire is a sawtooth on a flat valley: whole turns and whole layers
// jump as a dimension grows, by a few tenths of a per cent, while the
// valley's floor changes less than that over tens of per cent of the
// dimension (0.05 mH of 0.2 mm wire on a 4 mm length: 1.9930 m at 3.3 mm
// inside, 1.9918 m at 4.3 mm). So every point of the floor is tried:
// 1. points 1.25 apart from `start` both ways, until the wire has risen
//    twice in a row past the best, which brackets the valley;
// 2. every step between the points around those within kFloor of the best,
//    at most kMostSteps of them (a coarser stride on a bobbin of thousands
//    of tenths, where a tenth is a small part of the winding);
// 3. every step in a window of that stride around the best (the best four,
//    where the stride is coarser), moved until its best is inside it.
Tenths least_wire(Tenths least, Tenths start, const auto& wire_at) {
  constexpr double kFloor = 1.08;
  constexpr double kRise = 1.15;
  constexpr Tenths kMostSteps = 2000;
  constexpr int kRises = 2;
  constexpr int kIdle = 24;
  std::map<Tenths, double> seen;
  const auto wire = [&](Tenths k) {
    const auto [at, fresh] = seen.try_emplace(k, 0.0);
    if (fresh) at->second = wire_at(k);
    return at->second;
  };
  const auto better = [&](Tenths a, Tenths b) {
    const double wa = wire(a);
    const double wb = wire(b);
    return wa < wb || (wa == wb && a < b);
  };
  start = std::clamp(start, least, kLargestTenths);
  Tenths best = start;
  // 1. Upward, then downward.
  // A rise is a point above the best; a point level with it (the same
  // coil, as when a longer bobbin still holds the same turns a layer) is
  // not, but many of them in a row end the walk too.
  const auto walk = [&](Tenths k, const auto& next, const auto& more) {
    for (int rises = 0, idle = 0; rises < kRises && idle < kIdle && more(k);) {
      k = next(k);
      if (better(k, best)) {
        best = k;
        rises = idle = 0;
      } else if (wire(best) < kNoWire) {
        ++idle;
        if (wire(k) > wire(best) * kRise) ++rises;
      }
    }
  };
  walk(
      start,
      [](Tenths k) {
        return std::min(kLargestTenths,
                        std::max(k + 1, static_cast<Tenths>(std::lround(k * 1.25))));
      },
      [](Tenths k) { return k < kLargestTenths; });
  walk(
      start,
      [&](Tenths k) {
        return std::max(least, std::min(k - 1, static_cast<Tenths>(std::lround(k / 1.25))));
      },
      [&](Tenths k) { return k > least; });
  if (wire(best) == kNoWire) return best;
  // 2. The floor: from the point before the first within kFloor of the best
  // to the point after the last.
  const double floor = wire(best) * kFloor;
  Tenths lo = best;
  Tenths hi = best;
  const std::map<Tenths, double> coarse = seen;
  for (auto at = coarse.begin(); at != coarse.end(); ++at) {
    if (at->second > floor) continue;
    lo = std::min(lo, at == coarse.begin() ? at->first : std::prev(at)->first);
    hi = std::max(hi, std::next(at) == coarse.end() ? at->first : std::next(at)->first);
  }
  const Tenths stride = std::max<Tenths>(1, (hi - lo + kMostSteps - 1) / kMostSteps);
  std::vector<Tenths> strided;
  for (Tenths k = lo; k <= hi; k += stride) strided.push_back(k);
  // 3. Around the best few of them, step by step, each window moved until
  // its best is inside it.
  const std::size_t few = std::min<std::size_t>(stride > 1 ? 4 : 1, strided.size());
  std::partial_sort(strided.begin(), strided.begin() + static_cast<std::ptrdiff_t>(few),
                    strided.end(), better);
  if (better(strided.front(), best)) best = strided.front();
  for (std::size_t i = 0; i < few; ++i) {
    for (Tenths centre = -1, local = strided[i]; centre != local;) {
      centre = local;
      for (Tenths k = std::max(least, centre - stride);
           k <= std::min(kLargestTenths, centre + stride); ++k) {
        if (better(k, local)) local = k;
      }
      if (better(local, best)) best = local;
    }
  }
  return best;
}

CoilDesign length_chosen(float L, const DesignWire& wire, float inner) {
  CoilDesign design;
  design.form = DesignForm::length_chosen;
  design.inner = inner;
  const float d = from_milli(inner);
  const auto wire_at = [&](Tenths k) -> double {
    const WoundCoil coil = wind_to(d, tenths_metres(k), wire, L);
    if (coil.stop != WindingStop::reached) return kNoWire;
    return coil.wire_length;
  };
  // A Brooks coil's length is half its inner diameter; on a bare axis, the
  // Brooks coil's own.
  const Tenths start =
      inner > 0 ? static_cast<Tenths>(std::lround(inner * 5.0)) : brooks_estimate(L, wire.Cu);
  const Tenths k = least_wire(tenths_at_least(wire.Cu), start, wire_at);
  design.length = tenths_millimetres(k);
  design.coil = wind_to(d, tenths_metres(k), wire, L);
  return design;
}

CoilDesign inner_chosen(float L, const DesignWire& wire, float length) {
  CoilDesign design;
  design.form = DesignForm::inner_chosen;
  design.length = length;
  const float l = from_milli(length);
  const auto wire_at = [&](Tenths k) -> double {
    const WoundCoil coil = wind_to(tenths_metres(k), l, wire, L);
    if (coil.stop != WindingStop::reached) return kNoWire;
    return coil.wire_length;
  };
  // A Brooks coil's inner diameter is twice its length.
  const Tenths start = std::max<Tenths>(1, static_cast<Tenths>(std::lround(length * 20.0)));
  const Tenths k = least_wire(0, start, wire_at);
  design.inner = tenths_millimetres(k);
  design.coil = wind_to(tenths_metres(k), l, wire, L);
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
    return design;
  }
  if (bobbin.inner) return length_chosen(L, wire, *bobbin.inner);
  if (bobbin.length) return inner_chosen(L, wire, *bobbin.length);
  return brooks(L, wire);
}

}  // namespace aircoil
