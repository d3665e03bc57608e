// A coil designed for one wire: the bobbin that reaches the wanted
// inductance, and the fewest turns on it.
//
// - Neither dimension given: the Brooks coil, the proportions that give the
//   most inductance for a length of wire (Brooks and Turner, 1931; Grover,
//   1946, p. 95): inner diameter 2c, length c, wound at most c deep. c is
//   the smallest on the grid of tenths of a millimetre whose full winding
//   (c deep) reaches the inductance by the summed sum.
// - One dimension given: the other, on the same grid, for the least wire.
// - Both given: that bobbin, as the report winds it.
//
// On the chosen bobbin the turns are the summed search's: the fewest, laid
// as the coil is wound, that reach the inductance.
#pragma once

#include <cstdint>
#include <optional>

#include "design/bobbin_grid.h"
#include "design/wound_coil.h"

namespace aircoil {

// What the user fixed of the bobbin, in millimetres as given, and of its
// winding.
struct BobbinChoice {
  std::optional<float> inner;   // inner diameter
  std::optional<float> length;  // length
  bool one_layer = false;       // the turns in a single layer
};

enum class DesignForm : std::uint8_t {
  brooks,         // neither given
  length_chosen,  // the inner diameter given
  inner_chosen,   // the length given
  given,          // both given
  lightest,       // neither given, both chosen for the least wire
  highest_q,      // the coil of highest Q at a frequency (design/highest_q.h)
};

struct CoilDesign {
  DesignForm form = DesignForm::brooks;
  float inner = 0, length = 0;  // the bobbin in millimetres, as printed and typed back
  Tenths c = 0;                 // the Brooks coil's c
  WoundCoil coil;               // stop: reached, or turn_limit when none is found
};

// L in henries, the wire in metres (wound_coil.h). In one layer, neither
// dimension given is the bobbin of least wire, as least_wire_design finds
// it; a bobbin given whole whose turns take more layers is at the turn
// limit (one layer does not reach).
CoilDesign design_coil(float L, const DesignWire& wire, const BobbinChoice& bobbin);

// The coil of least wire on the grid, of no more than `cap` metres of it
// (design/least_wire.h): the free dimension where one is given, both
// (form lightest, the search beginning at the Brooks coil) where neither
// is, the bobbin as design_coil winds it where both are. The turn limit
// where no coil within the cap reaches.
CoilDesign least_wire_design(float L, const DesignWire& wire, const BobbinChoice& bobbin,
                             double cap);

}  // namespace aircoil
