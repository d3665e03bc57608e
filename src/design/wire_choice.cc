#include "design/wire_choice.h"

#include "formula/milli.h"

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

}  // namespace

bool meets(const CoilDesign& design, double max_ohm) {
  return design.coil.stop == WindingStop::reached && design.coil.resistance <= max_ohm;
}

WireChoice choose_wire(float L, std::span<const DesignWire> family, const BobbinChoice& bobbin,
                       double max_ohm) {
  WireChoice choice;
  std::vector<WireCandidate> tried;
  bool any_reached = false;
  for (std::size_t i = 0; i < family.size(); ++i) {
    WireCandidate c{i, design_for(L, family[i], bobbin), false};
    c.meets = meets(c.design, max_ohm);
    any_reached = any_reached || c.design.coil.stop == WindingStop::reached;
    tried.push_back(std::move(c));
    if (tried.back().meets) {
      choice.chosen = i;
      break;
    }
  }
  choice.all_at_turn_limit = !any_reached;
  if (!choice.chosen) return choice;
  const std::size_t first = tried.size() >= 3 ? tried.size() - 3 : 0;
  for (std::size_t i = first; i < tried.size(); ++i) choice.candidates.push_back(tried[i]);
  const std::size_t next = *choice.chosen + 1;
  if (next < family.size()) {
    WireCandidate c{next, design_for(L, family[next], bobbin), false};
    c.meets = meets(c.design, max_ohm);
    choice.candidates.push_back(std::move(c));
  }
  return choice;
}

}  // namespace aircoil
