// How the coil is to be wound, as the options gave it: the turns' pitch,
// the orthocyclic winding, insulation between layers, the leads' wire and
// the flange that bounds the outer diameter. Millimetres, as given; the
// search's metres from winding_laying and the two lengths below.
#pragma once

#include <cstdint>
#include <optional>

#include "formula/milli.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

struct WindingChoice {
  std::optional<float> pitch;            // --pitch, at least CU
  bool orthocyclic = false;              // --winding orthocyclic
  bool kind_given = false;               // --winding given at all
  std::optional<float> interlayer;       // --interlayer
  std::optional<float> leads;            // --leads: both leads' length together
  std::optional<float> max_outer;        // --max-outer: the flange's diameter
  std::optional<std::int32_t> sections;  // --sections: equal sections of the length
  std::optional<float> section_gap;      // --section-gap: between the sections
  bool any() const {
    return pitch || kind_given || interlayer || leads || max_outer || sections || section_gap;
  }
};

// The turns' laying in metres (inductance/winding_geometry.h).
inline WindingLaying winding_laying(const WindingChoice& c) {
  WindingLaying laying;
  if (c.pitch) laying.pitch = from_milli(*c.pitch);
  if (c.interlayer) laying.interlayer = from_milli(*c.interlayer);
  laying.orthocyclic = c.orthocyclic;
  if (c.sections) laying.sections = *c.sections;
  if (c.section_gap) laying.section_gap = from_milli(*c.section_gap);
  return laying;
}

}  // namespace aircoil
