// One bobbin and one wire: the fewest turns, laid as the coil is wound, whose
// summed inductance reaches the wanted one, and the wire they take. Every
// design search weighs its bobbins with this.
#pragma once

#include <cstdint>
#include <vector>

#include "formula/winding.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

// A wire as the search takes it, in metres: the pitch a turn takes (the
// overall diameter, enamel and all) and the bare copper's diameter.
struct DesignWire {
  float Cu = 0;
  float copper = 0;
  // How it is wound (inductance/winding_geometry.h, not in sections), and
  // the leads' wire, in metres.
  WindingLaying laying{};
  float leads = 0;
  // The flange's diameter (--max-outer), metres; 0 where there is none.
  float max_outer = 0;
};

struct WoundCoil {
  WindingStop stop = WindingStop::reached;  // reached, turn_limit, or fault
  float d = 0, l = 0;                       // the bobbin, metres
  std::int16_t N = 0;
  double inductance = 0;                  // H, summed turn by turn
  std::vector<std::int32_t> layer_turns;  // innermost first
  double wire_length = 0;                 // m, every turn at its layer's centre diameter
  double resistance = 0;                  // ohm, annealed copper at 20 °C (wire/copper.h)
  // Reached, but the winding passes the flange: no answer, though its turns
  // still bound the bobbins around it (least_wire.h), as a flange only
  // takes coils away.
  bool past_flange = false;
};

// A coil that reached and keeps within the flange.
inline bool fits(const WoundCoil& c) { return c.stop == WindingStop::reached && !c.past_flange; }

// The summed search (inductance/summed_inductance.h) on the bobbin d x l; at
// the turn limit or a fault only stop, d and l are set.
WoundCoil wind_to(float d, float l, const DesignWire& wire, float L);

// The wire as laid: turn by turn at its layer's centre diameter,
// sum over layers j of n_j pi (d + (2j + 1) Cu), in metres.
double laid_length(float d, float Cu, const std::vector<std::int32_t>& layer_turns);

// The same laid as `wire` says, with its leads; and the outer diameter
// over the last layer's wire.
double laid_length(float d, const DesignWire& wire, const std::vector<std::int32_t>& layer_turns);
double wound_outer_diameter(float d, const DesignWire& wire, std::size_t layers);

}  // namespace aircoil
