// The bobbin on the grid of tenths of a millimetre that takes the least wire
// for one wire and one inductance: its inner diameter, its length, or both
// free. Every search here is exact on the grid, and each skips only the
// tenths a bound shows cannot win.
//
// The bounds rest on two facts of the summed inductance, for N turns laid
// as wound (inductance/turn_layout.h):
// - on a bobbin of a given length, the turns lie at the same axial places
//   whatever the inner diameter, and a larger diameter moves every turn
//   outward by the same step. Two coaxial rings of radii a + s and b + s
//   couple more for a larger s (M = mu0 sqrt(ab) f(k), f growing with k,
//   1 - k^2 = ((a - b)^2 + z^2) / ((a + b)^2 + z^2) falling), and a ring's
//   own inductance grows with its radius: the sum grows with the diameter,
//   so the fewest turns that reach fall or stay. Over the diameters a to b
//   no bobbin takes fewer turns than b does, nor less wire than those
//   turns laid on a;
// - the length enters only through the whole turns a layer holds: the
//   lengths that hold as many are the same coil, of which the shortest is
//   the one to print, and once the turns that reach fit in one layer, no
//   longer bobbin winds other turns.
#pragma once

#include <limits>
#include <optional>

#include "design/bobbin_grid.h"
#include "design/wound_coil.h"

namespace aircoil {

inline constexpr double kNoWire = std::numeric_limits<double>::infinity();

// A bobbin of the grid and its coil (stop reached).
struct GridCoil {
  Tenths inner = 0;   // unused where the inner diameter was given
  Tenths length = 0;  // unused where the length was given
  WoundCoil coil;
};

// Each looks only for a coil of at most `cap` metres of wire (kNoWire: any),
// in one layer where `one_layer`, and returns nullopt when there is none.
// In one layer the fewest turns that reach must fit a layer: by the first
// fact, no smaller diameter than one whose turns take two layers holds
// them in one; by the second, the shortest length that holds them in one
// is the answer for an inner diameter. Ties in wire go to the smaller
// inner diameter, then to the shorter bobbin. L in henries, metres
// otherwise (wound_coil.h).

// The inner diameter, from 0 to kLargestTenths, on a bobbin l long.
std::optional<GridCoil> least_wire_inner(float L, const DesignWire& wire, float l, double cap,
                                         bool one_layer = false);

// The length, from the wire's own up to kLargestTenths, on the inner
// diameter d; `start` the tenth to begin at.
std::optional<GridCoil> least_wire_length(float L, const DesignWire& wire, float d, Tenths start,
                                          double cap, bool one_layer = false);

// Both, the search beginning at the Brooks coil of c tenths (inner 2c,
// length c).
std::optional<GridCoil> least_wire_bobbin(float L, const DesignWire& wire, Tenths brooks_c,
                                          double cap, bool one_layer = false);

}  // namespace aircoil
