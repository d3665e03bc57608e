#include "design/highest_q.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <queue>
#include <set>
#include <vector>

#include "design/coil_q.h"
#include "design/least_wire.h"
#include "design/length_kinds.h"
#include "design/search_budget.h"
#include "design/single_layer_turns.h"
#include "formula/milli.h"
#include "frequency/round_wire.h"
#include "frequency/self_capacitance.h"
#include "inductance/summed_inductance.h"
#include "inductance/turn_layout.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();    // no coil of the range
constexpr double kUnknown = std::numeric_limits<double>::infinity();  // split it to know
// The bound's own rounding, and the sums' (within 1e-9 of the full sum):
// a bound is raised by this before it is compared.
constexpr double kHair = 1 + 1e-6;
// The budget's count for a single layer's bounds: its turns' mutual
// inductances one by one, far fewer than a summed search's pairs.
constexpr std::int64_t kBoundWork = 100;

// What every search of one wire shares.
struct Ask {
  float L;
  const DesignWire& wire;
  const FrequencyAsk& frequency;
  double omega;
  double frequency_hz;
  double skin;     // the isolated wire's skin factor, the least of one layer
  double max_ohm;  // the DC resistance allowed at 20 °C
  double cap;      // metres of wire at most, a hair above that resistance's
  bool enamel;     // known, so that several layers have a self-capacitance
};

struct Found {
  Tenths inner = 0, length = 0;
  WoundCoil coil;
  double q = 0;
};

// The layers `turns` take on a bobbin l long, as the wire is laid.
std::size_t layers_of(const Ask& a, float l, std::int32_t turns) {
  return lay_wound_turns(l, a.wire.Cu, a.wire.laying, turns).layer_turns.size();
}

// A coil's Q, where it may be chosen: reached, within the flange and the
// wire allowed, in one layer where `one_layer`; not a number otherwise.
double q_of(const Ask& a, const WoundCoil& c, bool one_layer) {
  if (!fits(c) || c.resistance > a.max_ohm) return std::nan("");
  if (one_layer && c.layer_turns.size() > 1) return std::nan("");
  if (!a.enamel && c.layer_turns.size() > 1) return std::nan("");
  // The field sum of a single layer's proximity factor (frequency/
  // turn_field.h) is its work, at least Medhurst's coil of 100 turns.
  if (c.layer_turns.size() == 1) SearchBudget::spend(std::max<std::int32_t>(c.N, 100), c.N);
  return coil_q(c, a.wire, a.frequency);
}

// The coils of one bobbin length by inner diameter, each wound once.
class Diameters {
 public:
  Diameters(const Ask& a, float l, bool one_layer) : a_(a), l_(l), one_layer_(one_layer) {}

  const WoundCoil& at(Tenths k) {
    const auto [it, fresh] = seen_.try_emplace(k);
    if (fresh) it->second = wind_to(tenths_metres(k), l_, a_.wire, a_.L);
    return it->second;
  }

  // The fewest turns of a single layer on k, within bounds
  // (design/single_layer_turns.h), each found once.
  const TurnBounds& single(Tenths k) {
    const auto [it, fresh] = single_.try_emplace(k);
    if (fresh) {
      SearchBudget::spend(kBoundWork, 1);
      it->second = single_layer_turns(tenths_metres(k), a_.wire, a_.L);
    }
    return it->second;
  }

  // No coil from a to b has a higher Q than this (highest_q.h); kNone where
  // none of them can be chosen, kUnknown where the range must be split to
  // say.
  double bound(Tenths a, Tenths b) {
    if (all_too_short(a)) return kNone;
    if (one_layer_) return single_layer_bound(a, b);
    const WoundCoil& far = at(b);
    if (far.stop == WindingStop::turn_limit) return kNone;
    if (far.stop == WindingStop::fault) {
      // The sum's domain ends where a layer's radius loses the wire's
      // digits beside the diameter (inductance/summed_domain.h): a range
      // whose both ends are past it lies past it.
      if (a == b || at(a).stop == WindingStop::fault) return kNone;
      return kUnknown;
    }
    const WoundCoil& near = at(a);
    if (near.stop != WindingStop::reached) return kUnknown;
    const std::int32_t fewest = far.N;
    const TurnLayout laid = lay_wound_turns(l_, a_.wire.Cu, a_.wire.laying, fewest);
    // Every coil of the range takes at least as many layers as N(b) turns.
    if (!a_.enamel && laid.layer_turns.size() > 1) return kNone;
    const double wire = laid_length(tenths_metres(a), a_.wire, laid.layer_turns);
    if (wire > a_.cap || past_flange(a, laid.layer_turns.size())) return kNone;
    double inductance = far.inductance;
    if (near.N != fewest) {
      if (!SearchBudget::may_run()) return kNone;
      SearchBudget::spend(near.N, laid_layer_turns(l_, a_.wire.Cu, a_.wire.laying, 0));
      inductance = summed_inductance(tenths_metres(b), l_, a_.wire.Cu, a_.wire.laying, near.N,
                                     double{a_.wire.copper} / 2);
    }
    if (!std::isfinite(inductance)) return kUnknown;
    // At least as many layers as N(b) turns take; one where N(a) fit one.
    const double factor = layers_of(a_, l_, near.N) == 1
                              ? a_.skin
                              : least_ac_factor(a_.wire, a_.frequency_hz,
                                                static_cast<std::int32_t>(laid.layer_turns.size()));
    return a_.omega * inductance / (factor * wire_resistance(wire, a_.wire.copper)) * kHair;
  }

  // The bound where every coil lies in one layer. Equal rings side by
  // side: the increment of turn N, L1 + 2 sum_j M(j) over the distances
  // j < N, is at most 2 L_N / N (sum_j (1 - 2j/N) M(j) >= 0 as M falls
  // with j: Chebyshev's sum inequality), so the fewest turns that reach,
  // N - 1 of which fall short, have L_N <= L N / (N - 2). And
  // Q = omega L_s (1 - omega^2 L_s C) / R_ac, with L_s at least L and C at
  // least Knight's (frequency/self_capacitance.h) without the terms that
  // fall as the layer lengthens, (4 eps0 / pi) (l + 0.717439 D (1 + eps_i) / 2),
  // at the least l and D of the range.
  double single_layer_bound(Tenths a, Tenths b) {
    const TurnBounds& far = single(b);
    const std::int32_t fewest = far.least;
    if (fewest > std::min<std::int32_t>(kMaxTurns, layer_holds())) return kNone;
    const double wire = laid_length(tenths_metres(a), a_.wire, {fewest});
    if (wire > a_.cap || past_flange(a, 1)) return kNone;
    double inductance = double{a_.L} * fewest / (fewest - 2.0);
    if (fewest < 3) {
      // One or two turns: at most N(a) of them on b.
      const TurnBounds& near = single(a);
      if (near.most > kMaxTurns) return kUnknown;
      inductance = single_layer_inductance_above(tenths_metres(b), a_.wire, near.most);
    }
    const double p = pitch();
    const double diameter = double{tenths_metres(a)} + double{a_.wire.Cu};
    const double least_c =
        4 * vacuum_permittivity() / std::numbers::pi *
        ((fewest * p) + (0.717439 * diameter * (1 + a_.frequency.former_permittivity) / 2));
    const double lumped = 1 - (a_.omega * a_.omega * double{a_.L} * least_c / kHair);
    if (!(lumped > 1 - (kLumpedUpTo * kLumpedUpTo))) return kNone;
    return a_.omega * inductance * lumped / (a_.skin * wire_resistance(wire, a_.wire.copper)) *
           kHair;
  }

  // Whether every coil from a on is a single layer shorter than a tenth of
  // its diameter, and so has no self-capacitance (coil_at_frequency.h):
  // where at most n turns reach on a, n the most that are that short there
  // and lie in one layer, no diameter from a on needs more (the fewest
  // turns fall as the diameter grows), and n pitches are short of a tenth
  // of every such diameter.
  bool all_too_short(Tenths a) {
    const double diameter = double{tenths_metres(a)} + double{a_.wire.Cu};
    const double most = std::ceil(kShortestSingleLayer * diameter / pitch()) - 1;
    if (!(most >= 1)) return false;
    const double n =
        std::min(most, static_cast<double>(std::min<std::int32_t>(kMaxTurns, layer_holds())));
    return n >= 1 && single(a).most <= n;
  }

  // Whether the single layer on k may have a Q above `best_q`, told from
  // its filament sum without winding it, where its fewest turns are known.
  // Its summed inductance is at least the sum's lower end: with that end
  // past 0.8 of the resonance, so is the coil (f0 falls as L grows); else
  // the coil's Q is within a hair of the Q there, as Q = omega L (1 - r^2)
  // / R_ac moves by at most |1 - 2 r^2| / (1 - r^2) <= 1 times L's share,
  // 2 kSingleLayerTolerance, for r^2 = omega^2 L C < 0.64.
  bool may_pass(Tenths k, double best_q) {
    const TurnBounds& t = single(k);
    if (t.least != t.most || t.most > std::min<std::int32_t>(kMaxTurns, layer_holds())) {
      return true;
    }
    WoundCoil c;
    c.d = tenths_metres(k);
    c.l = l_;
    c.N = static_cast<std::int16_t>(t.most);
    c.inductance = t.inductance * (1 - kSingleLayerTolerance);
    c.layer_turns = {t.most};
    c.wire_length = laid_length(c.d, a_.wire, c.layer_turns);
    c.resistance = wire_resistance(c.wire_length, a_.wire.copper);
    c.past_flange = past_flange(k, 1);
    return q_of(a_, c, true) * kHair > best_q;
  }

  // The most turns a layer of this length holds.
  std::int32_t layer_holds() const { return laid_layer_turns(l_, a_.wire.Cu, a_.wire.laying, 0); }
  double pitch() const { return std::max(double{a_.wire.laying.pitch}, double{a_.wire.Cu}); }
  // Whether `layers` laid on a pass the flange: on every wider bobbin too.
  bool past_flange(Tenths a, std::size_t layers) const {
    return a_.wire.max_outer > 0 &&
           wound_outer_diameter(tenths_metres(a), a_.wire, layers) > double{a_.wire.max_outer};
  }

  // The coil of highest Q above `beat`, branch and bound: ranges of
  // diameters taken highest bound first and halved, a range dropped once
  // its bound is no higher than the best. `seed` is weighed first.
  std::optional<Found> best(double beat, Tenths seed) {
    struct Range {
      double bound;
      Tenths a, b;
      bool operator<(const Range& o) const {
        return bound < o.bound || (bound == o.bound && a > o.a);
      }
    };
    std::optional<Found> found;
    double best_q = beat;
    const auto offer = [&](Tenths k) {
      seen_q_.insert(k);
      if (one_layer_ && !seen_.contains(k) && !may_pass(k, best_q)) return;
      const WoundCoil& c = at(k);
      const double q = q_of(a_, c, one_layer_);
      if (q > best_q) {
        best_q = q;
        found = Found{k, 0, c, q};
      }
    };
    std::priority_queue<Range> open;
    const auto push = [&](Tenths a, Tenths b) {
      if (!SearchBudget::may_run()) return;
      const double bound = this->bound(a, b);
      if (bound > best_q) open.push({bound, a, b});
    };
    // The seed first, for a best to measure the ranges by; halved while it
    // has no Q (a smaller coil resonates higher).
    seed = std::clamp<Tenths>(seed, 0, kLargestTenths);
    for (Tenths s = seed, tries = 0; tries < 8 && !found && s > 0; s /= 2, ++tries) {
      if (!SearchBudget::may_run()) break;
      offer(s);
    }
    // No bobbin wider than the wire allowed, one turn round it, keeps to it.
    const double widest = a_.cap / std::numbers::pi;
    const Tenths top = widest < double{tenths_metres(kLargestTenths)}
                           ? std::min(kLargestTenths, tenths_at_least(static_cast<float>(widest)))
                           : kLargestTenths;
    if (one_layer_) {
      push(0, top);
    } else {
      // Several layers have no bound of a range from a far narrower end
      // (their inductance is that of the narrow end's many turns on the
      // wide end): the ranges begin an octave wide, 0, 1, 2-3, 4-7, ...
      for (Tenths a = 0; a <= top; a = 2 * a + 1) push(a, std::min(top, 2 * a));
    }
    while (!open.empty()) {
      const Range r = open.top();
      open.pop();
      if (!(r.bound > best_q)) break;
      if (r.a == r.b) {
        if (!seen_q_.contains(r.a)) offer(r.a);
        continue;
      }
      const Tenths mid = r.a + (r.b - r.a) / 2;
      push(r.a, mid);
      push(mid + 1, r.b);
    }
    return found;
  }

 private:
  const Ask& a_;
  float l_;
  bool one_layer_;
  std::map<Tenths, WoundCoil> seen_;
  std::map<Tenths, TurnBounds> single_;
  std::set<Tenths> seen_q_;  // the diameters whose Q was weighed
};

// The shortest length on the grid that holds `turns` in one layer.
Tenths shortest_one_layer(const Ask& a, std::int32_t turns) {
  const Tenths least = tenths_at_least(a.wire.Cu);
  if (layers_of(a, tenths_metres(least), turns) == 1) return least;
  Tenths bad = least;
  Tenths good = kLargestTenths;
  while (good - bad > 1) {
    const Tenths mid = bad + (good - bad) / 2;
    (layers_of(a, tenths_metres(mid), turns) == 1 ? good : bad) = mid;
  }
  return good;
}

// Brooks and Turner's c for the wire (design/coil_design.h), in tenths: the
// kind of length the walk begins at. c = (L Cu^4 / 2.5491e-6)^(1/5) m.
Tenths brooks_start(const Ask& a) {
  const double c = std::pow(double{a.L} * std::pow(double{a.wire.Cu}, 4) / 2.5491e-6, 0.2);
  return static_cast<Tenths>(std::clamp(std::round(c * 1e4), 1.0, double{kLargestTenths}));
}

// The best of one wire above `beat`.
std::optional<Found> best_of_wire(const Ask& a, const BobbinChoice& bobbin, double beat) {
  std::optional<Found> best;
  const auto take = [&](std::optional<Found> f) {
    if (f && f->q > beat) {
      beat = f->q;
      best = std::move(f);
    }
  };
  const Tenths least = tenths_at_least(a.wire.Cu);
  if (least > kLargestTenths) return std::nullopt;
  if (bobbin.inner && bobbin.length) {
    const CoilDesign given = design_coil(a.L, a.wire, bobbin);
    const double q = q_of(a, given.coil, bobbin.one_layer);
    if (q > beat) best = Found{0, 0, given.coil, q};
    return best;
  }
  if (bobbin.length) {
    Diameters diameters(a, from_milli(*bobbin.length), bobbin.one_layer);
    take(diameters.best(beat, static_cast<Tenths>(std::min(double{*bobbin.length} * 20.0,
                                                           double{kLargestTenths}))));
    return best;
  }
  if (bobbin.inner) {
    // Each kind of length one coil, up to the first in one layer.
    const float d = from_milli(*bobbin.inner);
    const LengthKinds kinds(a.wire.Cu);
    for (Tenths k = least; k <= kLargestTenths; k = kinds.next_kind(k)) {
      if (!SearchBudget::may_run()) break;
      const WoundCoil c = wind_to(d, tenths_metres(k), a.wire, a.L);
      if (c.stop == WindingStop::reached && c.layer_turns.size() == 1) {
        const Tenths shortest = shortest_one_layer(a, c.N);
        const WoundCoil one = shortest == k ? c : wind_to(d, tenths_metres(shortest), a.wire, a.L);
        const double q = q_of(a, one, bobbin.one_layer);
        if (q > beat) take(Found{0, shortest, one, q});
        break;
      }
      if (bobbin.one_layer) continue;
      const double q = q_of(a, c, false);
      if (q > beat) take(Found{0, k, c, q});
    }
    return best;
  }
  // Single layers: each inner diameter on the longest bobbin.
  {
    Diameters longest(a, tenths_metres(kLargestTenths), true);
    std::optional<Found> f = longest.best(beat, 2 * brooks_start(a));
    if (f) {
      f->length = shortest_one_layer(a, f->coil.N);
      f->coil = wind_to(tenths_metres(f->inner), tenths_metres(f->length), a.wire, a.L);
      // The same turns; their Q again, as the report of this bobbin sums it.
      f->q = q_of(a, f->coil, true);
      take(std::move(f));
    }
  }
  if (bobbin.one_layer || !a.enamel) return best;
  const LengthKinds kinds(a.wire.Cu);
  const auto kind = [&](Tenths k) {
    Diameters diameters(a, tenths_metres(k), false);
    std::optional<Found> f = diameters.best(beat, best ? best->inner : 2 * k);
    if (!f) return false;
    f->length = k;
    take(std::move(f));
    return true;
  };
  // Past the kind whose coil on the bare axis lies in one layer, every
  // coil lies in one (no diameter needs more turns than the bare axis).
  const auto all_in_one_layer = [&](Tenths k) {
    const WoundCoil c = wind_to(0, tenths_metres(k), a.wire, a.L);
    return c.stop == WindingStop::reached && c.layer_turns.size() == 1;
  };
  const Tenths start = kinds.first_of_kind(std::clamp(brooks_start(a), least, kLargestTenths));
  std::int32_t quiet = kind(start) ? 0 : 1;
  for (Tenths k = start; quiet < kQuietKinds && SearchBudget::may_run();) {
    k = kinds.next_kind(k);
    if (k > kLargestTenths || all_in_one_layer(k)) break;
    quiet = kind(k) ? 0 : quiet + 1;
  }
  quiet = 0;
  for (Tenths k = start; quiet < kQuietKinds && k > least && SearchBudget::may_run();) {
    k = kinds.first_of_kind(k - 1);
    quiet = kind(k) ? 0 : quiet + 1;
  }
  return best;
}

}  // namespace

std::optional<HighestQ> highest_q(float L, std::span<const DesignWire> wires,
                                  const BobbinChoice& bobbin, const FrequencyAsk& ask,
                                  double max_ohm) {
  const double frequency = ask.at.value_or(0);
  std::optional<HighestQ> best;
  double beat = 0;
  // Thickest first: in a family Q mostly grows with the wire, and a high
  // best early lets the thinner wires' bounds drop their ranges at once.
  for (std::size_t i = wires.size(); i-- > 0;) {
    const DesignWire& wire = wires[i];
    if (bobbin.length && wire.Cu > from_milli(*bobbin.length)) continue;
    const double cap =
        std::isinf(max_ohm) ? kNoWire : max_ohm / wire_resistance(1, wire.copper) * (1 + 1e-9);
    const Ask a{L,
                wire,
                ask,
                2 * std::numbers::pi * frequency,
                frequency,
                skin_factor(double{wire.copper} / 2 / skin_depth(frequency)),
                max_ohm,
                cap,
                wire.copper < wire.Cu};
    std::optional<Found> f = best_of_wire(a, bobbin, beat);
    if (!f) continue;
    beat = f->q;
    HighestQ h;
    h.wire = i;
    h.q = f->q;
    h.design.form = DesignForm::highest_q;
    h.design.inner = bobbin.inner ? *bobbin.inner : tenths_millimetres(f->inner);
    h.design.length = bobbin.length ? *bobbin.length : tenths_millimetres(f->length);
    h.design.coil = std::move(f->coil);
    best = std::move(h);
  }
  return best;
}

}  // namespace aircoil
