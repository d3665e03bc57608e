#include "design/least_wire.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>
#include <queue>
#include <vector>

#include "design/length_kinds.h"
#include "design/search_budget.h"
#include "design/side_by_side.h"
#include "inductance/turn_layout.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

namespace {

// The coils of one bobbin length, by inner diameter, each wound once.
class InnerDiameters {
 public:
  InnerDiameters(float L, const DesignWire& wire, float l, bool one_layer)
      : L_(L), wire_(wire), l_(l), one_layer_(one_layer) {}

  const WoundCoil& at(Tenths k) {
    const auto [it, fresh] = seen_.try_emplace(k);
    if (fresh) it->second = wind_to(tenths_metres(k), l_, wire_, L_);
    return it->second;
  }

  // No bobbin from a to b takes less wire than this (the header's first
  // fact): the turns b needs, laid on a. kNoWire where b does not reach,
  // and so none of them does; one turn on a where b's sum is not sound.
  double bound(Tenths a, Tenths b) {
    const WoundCoil& far = at(b);
    if (far.stop == WindingStop::turn_limit) return kNoWire;
    if (one_layer_ && far.stop == WindingStop::reached && far.layer_turns.size() > 1) {
      return kNoWire;
    }
    const std::int32_t turns = far.stop == WindingStop::reached ? far.N : 1;
    // Those turns take at least as many layers on every bobbin of the
    // range, and a layer lies further out on a wider one: where they pass
    // the flange on a, they pass it on all.
    if (wire_.max_outer > 0 && far.stop == WindingStop::reached &&
        wound_outer_diameter(
            tenths_metres(a), wire_,
            lay_wound_turns(l_, wire_.Cu, wire_.laying, turns).layer_turns.size()) >
            double{wire_.max_outer}) {
      return kNoWire;
    }
    const std::vector<std::int32_t> square = lay_wound_turns(l_, wire_.Cu, turns).layer_turns;
    const double laid = laid_length(tenths_metres(a), wire_.Cu, square);
    if (far.stop != WindingStop::reached || a == b) return laid;
    // Nearer a, a turn more. Moving every turn outward by s multiplies
    // each ring pair's sqrt(ab) by at least (R + s) / R, R the outermost
    // layer's radius, and raises their k; a ring's own inductance, mu0 a
    // (ln(8a/rho) - 7/4), grows faster than a. So N turns on a bobbin
    // narrower than b by 2s sum to at most R / (R + s) of theirs on b: on
    // the diameters where that share of b's sum is below the inductance
    // wanted (with 1e-9 to spare, far above the sum's rounding and its
    // far pairs' 1e-12), N turns fall short and at least N + 1 are
    // needed. (1 mH of 1/g2 wire, 1.094 mm, 14.3 mm long: 166 turns in 13
    // layers on 28.5 mm sum to 1.000172 mH, R = 27.925 mm; on 28.4 mm, R
    // 0.18 % less, they sum to at most 0.99839 mH, and sum to 0.9963.)
    const auto layers = static_cast<double>(far.layer_turns.size());
    const auto outermost = [&](Tenths k) {
      return WindingGeometry(double{tenths_metres(k)}, wire_.Cu, wire_.laying).radius(layers - 1);
    };
    constexpr double kSpare = 1e-9;
    const double share = double{L_} / (far.inductance * (1 + kSpare)) * (1 - kSpare);
    const double reach = outermost(b) * share;  // a radius below it falls short
    // The widest diameter of the range that falls short: the outermost
    // radius grows with the diameter, by half of it.
    Tenths short_of = b - 1;
    const double step = outermost(b) - outermost(b - 1);
    if (step > 0) {
      const double below = std::clamp(std::floor((outermost(b - 1) - reach) / step), 0.0,
                                      static_cast<double>(b - a));
      short_of = b - 1 - static_cast<Tenths>(below);
    }
    while (short_of >= a && !(outermost(short_of) < reach)) --short_of;
    while (short_of + 1 < b && outermost(short_of + 1) < reach) ++short_of;
    if (short_of < a) return laid;
    const double beyond = laid_length(tenths_metres(short_of + 1), wire_.Cu, square);
    double more = kNoWire;
    if (turns < kMaxTurns) {
      const std::vector<std::int32_t> more_layers =
          lay_wound_turns(l_, wire_.Cu, turns + 1).layer_turns;
      if (!(one_layer_ && more_layers.size() > 1)) {
        more = laid_length(tenths_metres(a), wire_.Cu, more_layers);
      }
    }
    return std::min(beyond, more);
  }

  // The least wire of at most `cap`, branch and bound: the ranges of
  // diameters are taken least bound first and halved, and a range whose
  // bound is above the best found is dropped. Every diameter is in some
  // range until it is dropped or wound, so the answer is exact; `seed` is
  // wound first, to set a best early. `floor` gets a lower bound of the
  // wire of every bobbin of this length (the answer's, where there is one).
  // With `any`, the first coil found within the cap is returned, not the
  // least (and `floor` is then no bound): enough to tell whether there is
  // one, and the seed, wound already where the length was searched
  // before, often is one.
  std::optional<GridCoil> least(double cap, Tenths seed, double& floor, bool any = false) {
    struct Range {
      double bound;
      Tenths a, b;
      bool operator>(const Range& o) const {
        return bound > o.bound || (bound == o.bound && a > o.a);
      }
    };
    std::optional<Tenths> best;
    double best_wire = cap;
    const auto offer = [&](Tenths k) {
      const WoundCoil& c = at(k);
      if (!fits(c)) return;
      if (one_layer_ && c.layer_turns.size() > 1) return;
      if (c.wire_length < best_wire || (c.wire_length == best_wire && (!best || k < *best))) {
        best = k;
        best_wire = c.wire_length;
      }
    };
    seed = std::clamp<Tenths>(seed, 0, kLargestTenths);
    offer(seed);
    floor = kNoWire;
    if (any && best) {
      floor = best_wire;
      return GridCoil{*best, 0, at(*best)};
    }
    std::priority_queue<Range, std::vector<Range>, std::greater<>> open;
    // A range's far end is wound for its bound, and is a coil like any
    // other: offered at once, it lowers the best before the ranges beside
    // it are weighed.
    const auto push = [&](Tenths a, Tenths b) {
      const double bound = this->bound(a, b);
      offer(b);
      if (bound == kNoWire) return;
      if (bound > best_wire) {
        floor = std::min(floor, bound);
      } else {
        open.push({bound, a, b});
      }
    };
    // No bobbin wider than the wire allowed, one turn round it, can win.
    const double widest = best_wire / std::numbers::pi;
    push(0, widest < double{tenths_metres(kLargestTenths)}
                ? std::min(kLargestTenths, tenths_at_least(static_cast<float>(widest)))
                : kLargestTenths);
    while (!open.empty() && !(any && best)) {
      const Range r = open.top();
      if (r.bound > best_wire) break;
      open.pop();
      if (r.a == r.b) {
        offer(r.a);
        continue;
      }
      const Tenths mid = r.a + (r.b - r.a) / 2;
      push(r.a, mid);
      push(mid + 1, r.b);
    }
    if (!open.empty()) floor = std::min(floor, open.top().bound);
    if (!best) return std::nullopt;
    floor = std::min(floor, best_wire);
    return GridCoil{*best, 0, at(*best)};
  }

 private:
  float L_;
  DesignWire wire_;
  float l_;
  bool one_layer_;
  std::map<Tenths, WoundCoil> seen_;
};

// A coil's wire, kNoWire where it does not reach or passes the flange.
double wire_or_none(const WoundCoil& c) {
  if (!fits(c)) return kNoWire;
  return c.wire_length;
}

// A coil of at most `cap` is kept.
std::optional<GridCoil> within(std::optional<GridCoil> found, double cap) {
  if (found && (!fits(found->coil) || found->coil.wire_length > cap)) return std::nullopt;
  return found;
}

}  // namespace

std::optional<GridCoil> least_wire_inner(float L, const DesignWire& wire, float l, double cap,
                                         bool one_layer) {
  // A Brooks coil's inner diameter is twice its length.
  const auto seed = static_cast<Tenths>(
      std::clamp(std::lround(double{l} * 2e4), 0L, static_cast<long>(kLargestTenths)));
  InnerDiameters diameters(L, wire, l, one_layer);
  double floor = 0;
  return diameters.least(cap, seed, floor);
}

std::optional<GridCoil> least_wire_length(float L, const DesignWire& wire, float d, Tenths start,
                                          double cap, bool one_layer) {
  // The wire along the length is a sawtooth on a flat valley: whole turns
  // and whole layers jump as the length grows, by a few tenths of a per
  // cent, while the valley's floor changes less than that over tens of per
  // cent (0.05 mH of 0.2 mm wire on a 4 mm length: 1.9930 m at 3.3 mm
  // inside, 1.9918 m at 4.3 mm). So: lengths 1.25 apart from `start` both
  // ways, until the wire has risen kRise above the best kRises times in a
  // row, or upward until the coil lies in one layer; then every kind of
  // length between the lengths around those within kFloor of the best.
  constexpr double kFloor = 1.08;
  constexpr double kRise = 1.15;
  constexpr int kRises = 2;
  const LengthKinds lengths(wire.Cu);
  const Tenths least = tenths_at_least(wire.Cu);
  if (least > kLargestTenths) return std::nullopt;
  std::map<Tenths, WoundCoil> seen;
  const auto coil = [&](Tenths k) -> const WoundCoil& {
    const auto [it, fresh] = seen.try_emplace(k);
    if (fresh) it->second = wind_to(d, tenths_metres(k), wire, L);
    return it->second;
  };
  const auto wire_of = [&](Tenths k) { return wire_or_none(coil(k)); };
  const auto better = [&](Tenths a, Tenths b) {
    const double wa = wire_of(a);
    const double wb = wire_of(b);
    return wa < wb || (wa == wb && a < b);
  };
  // Once the turns that reach lie in one layer, every longer bobbin winds
  // them the same.
  const auto in_one_layer = [&](Tenths k) {
    const WoundCoil& c = coil(k);
    return c.stop == WindingStop::reached && c.layer_turns.size() == 1;
  };
  if (one_layer) {
    // The shortest length whose coil lies in one layer, by bisection: every
    // longer one lies in one layer too, and winds the same coil.
    if (!in_one_layer(kLargestTenths)) return std::nullopt;
    Tenths bad = least - 1;
    Tenths good = kLargestTenths;
    while (good - bad > 1) {
      const Tenths mid = bad + (good - bad) / 2;
      (in_one_layer(mid) ? good : bad) = mid;
    }
    return within(GridCoil{0, good, coil(good)}, cap);
  }
  Tenths best = lengths.first_of_kind(std::clamp(start, least, kLargestTenths));
  Tenths top = kLargestTenths;  // no kind above it can win
  for (Tenths k = best, rises = 0; rises < kRises && !in_one_layer(k);) {
    const Tenths next = lengths.next_kind(
        std::min<Tenths>(kLargestTenths, std::max(k, static_cast<Tenths>(std::lround(k * 1.25)))));
    if (next > kLargestTenths) break;
    k = lengths.first_of_kind(next);
    if (better(k, best)) {
      best = k;
      rises = 0;
    } else if (wire_of(best) < kNoWire && wire_of(k) > wire_of(best) * kRise) {
      ++rises;
    }
    if (in_one_layer(k)) top = k;
  }
  if (in_one_layer(best)) top = std::min(top, best);
  for (Tenths k = best, rises = 0; rises < kRises && k > least;) {
    k = lengths.first_of_kind(
        std::max(least, std::min(k - 1, static_cast<Tenths>(std::lround(k / 1.25)))));
    if (better(k, best)) {
      best = k;
      rises = 0;
    } else if (wire_of(best) < kNoWire && wire_of(k) > wire_of(best) * kRise) {
      ++rises;
    }
  }
  if (wire_of(best) == kNoWire) return std::nullopt;
  // The floor: from the length before the first within kFloor of the best
  // to the one after the last, every kind of length.
  const double floor = wire_of(best) * kFloor;
  Tenths lo = best;
  Tenths hi = best;
  const std::map<Tenths, WoundCoil> coarse = seen;
  for (auto at = coarse.begin(); at != coarse.end(); ++at) {
    if (wire_or_none(at->second) > floor) continue;
    lo = std::min(lo, at == coarse.begin() ? at->first : std::prev(at)->first);
    hi = std::max(hi, std::next(at) == coarse.end() ? at->first : std::next(at)->first);
  }
  hi = std::min(hi, top);
  for (Tenths k = lengths.first_of_kind(lo); k <= hi; k = lengths.next_kind(k)) {
    if (better(k, best)) best = k;
    if (in_one_layer(k)) break;
  }
  return within(GridCoil{0, best, coil(best)}, cap);
}

std::optional<GridCoil> least_wire_bobbin(float L, const DesignWire& wire, Tenths brooks_c,
                                          double cap, bool one_layer) {
  // Each kind of length has its least wire over the inner diameters,
  // exactly (least_wire_inner's search), and a floor under it. The kinds
  // are walked from the Brooks coil's both ways, each searched for less
  // wire than the best so far, until the floor has risen kRise above the
  // best kRises times in a row.
  constexpr double kRise = 1.03;
  constexpr int kCheck = 3;
  constexpr int kRises = 2;
  const LengthKinds lengths(wire.Cu);
  const Tenths least = tenths_at_least(wire.Cu);
  if (least > kLargestTenths) return std::nullopt;
  if (one_layer) {
    // A coil of one layer is its inner diameter's alone: the fewest turns
    // that reach in one layer, on the shortest length that holds them (the
    // header's second fact). So the inner diameter is searched on the
    // longest bobbin, and the length is the shortest that holds its turns.
    std::optional<GridCoil> found =
        least_wire_inner(L, wire, tenths_metres(kLargestTenths), cap, true);
    if (!found) return std::nullopt;
    const std::int32_t turns = found->coil.N;
    if (lengths.per_layer(least) >= turns) {
      found->length = least;
    } else {
      Tenths bad = least;
      Tenths good = kLargestTenths;
      while (good - bad > 1) {
        const Tenths mid = bad + (good - bad) / 2;
        (lengths.per_layer(mid) >= turns ? good : bad) = mid;
      }
      found->length = good;
    }
    found->coil = wind_to(tenths_metres(found->inner), tenths_metres(found->length), wire, L);
    return found;
  }
  std::optional<GridCoil> best;
  double best_wire = cap;
  // A kind of length searched for less wire than `wave_cap`, which the
  // bounds cut short, and weighed against the best (weigh, below).
  struct Kind {
    Tenths k;
    InnerDiameters diameters;
    std::optional<GridCoil> found;
    double floor = 0;
  };
  const auto search = [&](Kind& kind, double wave_cap, Tenths seed) {
    kind.found = kind.diameters.least(wave_cap, seed, kind.floor);
  };
  // A kind's coil is the best if it has less wire, or as little on a
  // smaller bobbin (a coil level with the best on a larger one, as every
  // length that holds a one-layer coil's turns winds it, is no better).
  // Every kCheck-th kind in a row that finds none is also asked whether
  // its least wire is above kRise times the best (by its floor, or else
  // searched up to that, the coils wound once): true when it is.
  const auto weigh = [&](Kind& kind, int& quiet) {
    const std::optional<GridCoil>& found = kind.found;
    if (found && found->coil.wire_length <= best_wire &&
        (!best || found->coil.wire_length < best_wire ||
         std::pair(found->inner, kind.k) < std::pair(best->inner, best->length))) {
      best = found;
      best->length = kind.k;
      best_wire = found->coil.wire_length;
      quiet = 0;
      return false;
    }
    if (++quiet % kCheck != 0) return false;
    if (kind.floor > best_wire * kRise) return true;
    const Tenths seed = best ? best->inner : 2 * kind.k;
    return !kind.diameters.least(best_wire * kRise, seed, kind.floor, true);
  };
  const Tenths start = lengths.first_of_kind(std::clamp(brooks_c, least, kLargestTenths));
  // The walk upward goes on counting the start's quiet kinds.
  int start_quiet = 0;
  // The waves below go on threads where the start's search was worth one.
  bool on_threads = false;
  {
    Kind first{start, InnerDiameters(L, wire, tenths_metres(start), one_layer), {}, 0};
    const std::int64_t before = SearchBudget::share(1);
    search(first, best_wire, 2 * start);
    on_threads = before - SearchBudget::share(1) >= kWorthAThread;
    weigh(first, start_quiet);
  }
  // Once the turns that reach lie in one layer on the bare axis, they do
  // on every inner diameter (the first fact: none needs more turns than
  // the bare axis), and no longer kind winds another coil.
  const auto all_in_one_layer = [&](Tenths k) {
    const WoundCoil c = wind_to(0, tenths_metres(k), wire, L);
    return c.stop == WindingStop::reached && c.layer_turns.size() == 1;
  };
  // The kinds are walked from the start, kWave at a time: each wave's
  // kinds are searched side by side (side_by_side.h) for less wire than
  // the best as the wave began, then weighed one after another, as a walk
  // of one kind at a time would weigh them. A kind's search finds its
  // least coil within the cap exactly, so a looser cap finds the same
  // coil wherever it is below the best, and the checks ask the same exact
  // question: the walk takes the same steps and stops at the same kind,
  // and only the wave's kinds past it are searched in vain.
  constexpr std::size_t kWave = 4;
  const auto walk = [&](bool up, int quiet) {
    int risen = 0;
    Tenths k = start;
    std::vector<Kind> kinds;
    for (bool done = false; !done;) {
      kinds.clear();
      for (Tenths next = k; kinds.size() < kWave;) {
        if (!up && next <= least) break;
        next = up ? lengths.next_kind(next) : lengths.first_of_kind(next - 1);
        if (next > kLargestTenths) break;
        kinds.push_back(Kind{next, InnerDiameters(L, wire, tenths_metres(next), one_layer), {}, 0});
      }
      if (kinds.empty()) break;
      const double wave_cap = best_wire;
      side_by_side(
          kinds.size(),
          [&](std::size_t j) { search(kinds[j], wave_cap, best ? best->inner : 2 * kinds[j].k); },
          on_threads);
      for (Kind& kind : kinds) {
        k = kind.k;
        risen = weigh(kind, quiet) ? risen + 1 : (quiet == 0 ? 0 : risen);
        if (up && quiet > 0 && quiet % kCheck == 0 && all_in_one_layer(k)) done = true;
        if (risen >= kRises) done = true;
        if (done) break;
      }
    }
  };
  walk(true, start_quiet);
  walk(false, 0);
  return best;
}

}  // namespace aircoil
