// How the coil is to be wound, as the options gave it: the turns' pitch,
// the orthocyclic winding, insulation between layers, the leads' wire and
// the flange that bounds the outer diameter. Millimetres, as given; the
// search's metres from winding_laying and the two lengths below.
#pragma once

#include <optional>

#include "formula/milli.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

struct WindingChoice {
  std::optional<float> pitch;       // --pitch, at least CU
  bool orthocyclic = false;         // --winding orthocyclic
  bool kind_given = false;          // --winding given at all
  std::optional<float> interlayer;  // --interlayer
  std::optional<float> leads;       // --leads: both leads' length together
  std::optional<float> max_outer;   // --max-outer: the flange's diameter
  bool any() const { return pitch || kind_given || interlayer || leads || max_outer; }
};

// The turns' laying in metres (inductance/winding_geometry.h).
inline WindingLaying winding_laying(const WindingChoice& c) {
  WindingLaying laying;
  if (c.pitch) laying.pitch = from_milli(*c.pitch);
  if (c.interlayer) laying.interlayer = from_milli(*c.interlayer);
  laying.orthocyclic = c.orthocyclic;
  return laying;
}

}  // namespace aircoil
