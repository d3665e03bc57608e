#include "design/wire_choice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "design/least_wire.h"
#include "design/search_budget.h"
#include "design/side_by_side.h"
#include "formula/milli.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

// A wire's lightest coil of at most `cap` metres of it; one wider than a
// given bobbin length cannot be wound on it.
CoilDesign lightest_for(float L, const DesignWire& wire, const BobbinChoice& bobbin, double cap) {
  if (bobbin.length && wire.Cu > from_milli(*bobbin.length)) {
    CoilDesign none;
    none.coil.stop = WindingStop::turn_limit;
    return none;
  }
  return least_wire_design(L, wire, bobbin, cap);
}

// The lightest coils of the wires `which`, each searched whole (no cap),
// as the table around the chosen wire shows them: independent searches,
// and the longest part of a design, run side by side, on threads where
// `on_threads`.
std::vector<CoilDesign> lightest_each(float L, std::span<const DesignWire> family,
                                      const BobbinChoice& bobbin,
                                      const std::vector<std::size_t>& which, bool on_threads) {
  std::vector<CoilDesign> found(which.size());
  side_by_side(
      which.size(),
      [&](std::size_t j) { found[j] = lightest_for(L, family[which[j]], bobbin, kNoWire); },
      on_threads);
  return found;
}

// A floor under the resistance of any design for the wire. Of all coils of
// a rectangular section, Brooks's proportions take the least wire for an
// inductance (Brooks and Turner, 1931; Grover, 1946, p. 95), and with
// uniform current L = 2.5491e-6 c^5 / Cu^4 H for c in metres (N = (c/Cu)^2
// turns in the c x c section), so c = (L Cu^4 / 2.5491e-6)^(1/5) and the
// wire is N pi 3c = 3 pi c^3 / Cu^2 at the section's mean diameter 3c. For
// 1 mH of 0.5 mm wire: c = 7.55 mm, 16.2 m, and the design takes 16.23 m.
// A design on the tenths, or with a dimension given, takes more; round
// wire in square packing gains a few parts in ten thousand on the uniform
// current. Half of this is a floor no design goes under.
double least_resistance(float L, const DesignWire& wire) {
  const double pitch = wire.Cu;
  const double c = std::pow(double{L} * std::pow(pitch, 4) / 2.5491e-6, 0.2);
  const double length = 3 * std::numbers::pi * c * c * c / (pitch * pitch);
  return wire_resistance(length, wire.copper) / 2;
}

}  // namespace

bool meets(const CoilDesign& design, double max_ohm) {
  return fits(design.coil) && design.coil.resistance <= max_ohm;
}

double coil_mass(const CoilDesign& design, const DesignWire& wire) {
  return wire_mass(design.coil.wire_length, wire.copper);
}

WireChoice choose_wire(float L, std::span<const DesignWire> family, const BobbinChoice& bobbin,
                       double max_ohm) {
  WireChoice choice;
  std::optional<CoilDesign> lightest;
  double lightest_mass = kNoWire;
  // Each wire's lightest coil is its coil of least wire. A wire is
  // searched only for a coil that keeps to the resistance and is lighter
  // than the lightest so far: the search's cap, in metres of that wire
  // (a hair above, as the last digit of a quotient may fall either way;
  // the resistance and the mass decide). The wires whose every coil is
  // above the resistance, or heavier than the lightest (half the ideal
  // Brooks coil's wire, as least_resistance has it), are not searched.
  constexpr double kHair = 1 + 1e-9;
  bool skipped = false;
  std::int64_t chosen_work = 0;  // of the chosen wire's search
  for (std::size_t i = 0; i < family.size(); ++i) {
    const DesignWire& wire = family[i];
    const double least = least_resistance(L, wire);
    if (least > max_ohm) {
      skipped = true;
      continue;
    }
    // The floor's wire is least * 2 / (ohm per metre); its mass that times
    // the mass of a metre.
    const double per_metre_ohm = wire_resistance(1, wire.copper);
    const double per_metre_kg = wire_mass(1, wire.copper);
    if (least / per_metre_ohm * per_metre_kg > lightest_mass) continue;
    const double cap = std::min(max_ohm / per_metre_ohm, lightest_mass / per_metre_kg) * kHair;
    const std::int64_t before = SearchBudget::share(1);
    CoilDesign design = lightest_for(L, wire, bobbin, cap);
    const std::int64_t work = before - SearchBudget::share(1);
    if (!meets(design, max_ohm)) continue;
    const double mass = coil_mass(design, wire);
    if (mass < lightest_mass) {
      lightest_mass = mass;
      lightest = std::move(design);
      choice.chosen = i;
      chosen_work = work;
    }
  }
  if (!choice.chosen) {
    // The turn limit, rather than no wire meeting, where no wire was left
    // out by its resistance and neither end of the family reaches at all.
    choice.all_at_turn_limit =
        !skipped && !family.empty() &&
        lightest_for(L, family.front(), bobbin, kNoWire).coil.stop != WindingStop::reached &&
        lightest_for(L, family.back(), bobbin, kNoWire).coil.stop != WindingStop::reached;
    return choice;
  }
  const std::size_t chosen = *choice.chosen;
  std::vector<std::size_t> others;
  for (std::size_t i = chosen >= 2 ? chosen - 2 : 0; i <= chosen + 1 && i < family.size(); ++i) {
    if (i != chosen) others.push_back(i);
  }
  // The table's searches are each about as long as the chosen wire's: a
  // walk over some twenty kinds of length, worth threads where its kinds
  // are (side_by_side.h).
  std::vector<CoilDesign> theirs =
      lightest_each(L, family, bobbin, others, chosen_work >= 20 * kWorthAThread);
  for (std::size_t i = chosen >= 2 ? chosen - 2 : 0, j = 0; i <= chosen + 1 && i < family.size();
       ++i) {
    WireCandidate c{i, i == chosen ? *lightest : std::move(theirs[j++]), false};
    c.meets = meets(c.design, max_ohm);
    choice.candidates.push_back(std::move(c));
  }
  return choice;
}

}  // namespace aircoil
