// The coil of highest Q at a working frequency: over the wires given and,
// for each, the bobbins on the grid of tenths of a millimetre that the
// dimensions not given leave free, the coil whose Q (design/coil_q.h, as
// the report of that coil at that frequency gives it) is the highest. A
// coil with no Q there (near or past its self-resonance, or with no
// self-capacitance) is not a candidate.
//
// What is searched, for each wire (docs/design.md, How the searches go):
// - every coil of one layer on the grid: a coil of one layer is its inner
//   diameter's alone (design/least_wire.h, the second fact), so every
//   inner diameter from 0 to kLargestTenths on the longest bobbin, the
//   length then the shortest that holds its turns;
// - with a length given, every inner diameter on it, in one layer or more;
//   with an inner diameter given, every kind of length on it (the lengths
//   that hold as many turns a layer wind the same coil), up to the first
//   whose coil lies in one layer;
// - with neither given, besides the single layers, every inner diameter on
//   each kind of length walked from the Brooks coil's both ways, until
//   kQuietKinds kinds in a row have no coil above the best so far (and
//   upward no further than the kind whose coil on the bare axis lies in
//   one layer, past which every coil is one of the single layers).
// Over the inner diameters of one length the search is a branch and bound
// on a bound that no coil of a range of diameters passes: with N(a) and
// N(b) the fewest turns at the range's ends (N falls as the diameter
// grows), every coil's summed inductance is at most that of N(a) turns on
// b, its wire at least that of N(b) turns laid on a, and its AC resistance
// at least its DC one times least_ac_factor. So the answer is the highest
// Q of the coils searched, not an estimate of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "design/coil_design.h"
#include "frequency/frequency_ask.h"

namespace aircoil {

// Kinds of length in a row, none with a coil above the best, that end the
// walk over the lengths in each direction.
inline constexpr std::int32_t kQuietKinds = 8;

struct HighestQ {
  std::size_t wire = 0;  // in the wires given
  CoilDesign design;     // form highest_q
  double q = 0;
};

// `wires` thinnest first (wound_coil.h's metres), `ask.at` the frequency;
// `max_ohm` the DC resistance at 20 °C no coil may pass (infinity: none).
// The wires are searched thickest first (Q mostly grows with the wire, and
// a high best early drops the others' ranges sooner); of two coils of the
// same Q the one found first is kept: the thicker wire's, and on one wire
// the first in the order above. Nothing where no coil searched has a Q.
std::optional<HighestQ> highest_q(float L, std::span<const DesignWire> wires,
                                  const BobbinChoice& bobbin, const FrequencyAsk& ask,
                                  double max_ohm);

}  // namespace aircoil
