#include "design/wire_choice.h"

#include <cmath>
#include <numbers>

#include "formula/milli.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

CoilDesign design_for(float L, const DesignWire& wire, const BobbinChoice& bobbin) {
  if (bobbin.length && wire.Cu > from_milli(*bobbin.length)) {
    CoilDesign none;
    none.coil.stop = WindingStop::turn_limit;
    return none;
  }
  return design_coil(L, wire, bobbin);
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
  return design.coil.stop == WindingStop::reached && design.coil.resistance <= max_ohm;
}

WireChoice choose_wire(float L, std::span<const DesignWire> family, const BobbinChoice& bobbin,
                       double max_ohm) {
  WireChoice choice;
  std::vector<WireCandidate> tried;
  bool any_reached = false;
  // The thin wires whose every design is above the resistance are not
  // designed: a design costs a few summed searches, and the thinnest wires
  // of a family are far from the answer.
  std::size_t first = 0;
  while (first < family.size() && least_resistance(L, family[first]) > max_ohm) ++first;
  // The two wires before the first one designed, for the table.
  for (std::size_t i = first >= 2 ? first - 2 : 0; i < first; ++i) {
    tried.push_back({i, design_for(L, family[i], bobbin), false});
    tried.back().meets = meets(tried.back().design, max_ohm);
    any_reached = any_reached || tried.back().design.coil.stop == WindingStop::reached;
  }
  for (std::size_t i = first; i < family.size(); ++i) {
    WireCandidate c{i, design_for(L, family[i], bobbin), false};
    c.meets = meets(c.design, max_ohm);
    any_reached = any_reached || c.design.coil.stop == WindingStop::reached;
    tried.push_back(std::move(c));
    if (tried.back().meets) {
      choice.chosen = i;
      break;
    }
  }
  choice.all_at_turn_limit = !any_reached && first == 0;
  if (!choice.chosen) return choice;
  const std::size_t from = tried.size() >= 3 ? tried.size() - 3 : 0;
  for (std::size_t i = from; i < tried.size(); ++i) choice.candidates.push_back(tried[i]);
  const std::size_t next = *choice.chosen + 1;
  if (next < family.size()) {
    WireCandidate c{next, design_for(L, family[next], bobbin), false};
    c.meets = meets(c.design, max_ohm);
    choice.candidates.push_back(std::move(c));
  }
  return choice;
}

}  // namespace aircoil
