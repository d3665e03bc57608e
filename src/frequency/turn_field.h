// The proximity factor from the field itself: every other turn's field on
// each turn, summed as the inductance is (layer by layer, one evaluation
// for each axial distance), and each turn's loss in that field as if it
// were uniform across the wire (frequency/round_wire.h). Where turns
// touch, as this program winds them, the field across a wire is far from
// uniform: there Medhurst's measurements answer for a single layer, and
// Dowell's 1-D factor for several. Where the turns stand apart the sum
// meets Medhurst's table (docs/frequency.md holds the differences), and it
// carries his table over to the coils his do not cover: a few turns, or a
// pitch not small against the diameter (medhurst_share).
#pragma once

#include "frequency/coil_at_frequency.h"

namespace aircoil {

// The field of a circular loop of radius b carrying unit current, at
// radius r and axial distance z from its plane (Simpson, Lane, Immer and
// Youngquist, NASA TM 2001; Smythe 7.10): B_r and B_z in tesla per ampere.
//   alpha^2 = (b - r)^2 + z^2, beta^2 = (b + r)^2 + z^2, k'^2 = alpha^2/beta^2,
//   B_r = mu0 z / (2 pi alpha^2 beta r) [(b^2 + r^2 + z^2) E - alpha^2 K],
//   B_z = mu0 / (2 pi alpha^2 beta) [(b^2 - r^2 - z^2) E + alpha^2 K].
struct RingField {
  double radial = 0, axial = 0;
};
RingField ring_field(double b, double r, double z);

// The mean square field on the turns per ampere, (A/m)^2 / A^2, each turn
// weighted by its length: sum_i r_i h_i^2 / sum_i r_i, the turns of `w`
// side by side at `pitch`.
//
// Summed layer by layer, as the inductance is (inductance/layer_stack.h):
// on each layer, the field of each other layer as one row of a turn's
// field at every axial distance, and each turn's field from the row's
// running sums. Far layers, 32 and more from the layer the field is on,
// below it or above, come in blocks of layers of one count, each block
// from the few radii of its Gauss rule in the radius
// (inductance/far_blocks.h), the rows of a count's blocks added into one:
// the field of a turn is analytic in the radius of the turn it comes from
// but where the two radii meet, as the mutual inductance is, and the
// rule is off by about rho^-2m < 1e-14 of the block's field taken in
// magnitude. Within 1e-12 relative of mean_square_field_in_full
// (kFieldBound); the same bits below 63 layers, where no layer has a
// block. Measured: 100 layers of 10 turns, -7.8e-16; 547 layers of 60,
// -1.2e-15, in 0.27 of the time of the sum in full.
double mean_square_field(const WoundWinding& w, double pitch);

// Every layer's row by itself.
double mean_square_field_in_full(const WoundWinding& w, double pitch);

inline constexpr double kFieldBound = 1e-12;

// For a single layer: its mean square field over that of the coil
// Medhurst's table describes, of the same l/D and pitch but with many
// turns: at least 100, and at least 100 pitches across (l/D taken at most
// 50, the end of his measurements); 1 for a coil with as many turns as
// that already, 0 for a single turn, which no other turn's field crosses.
double medhurst_share(const WoundWinding& w);

// R_ac over the isolated wire's for the winding `w` (its turns side by
// side at pitch `pitch`, which may exceed the wire's overall diameter),
// at skin depth `delta`:
//   1 + 4 pi^2 a^3 G(x) / (delta F(x)) * sum_i r_i h_i^2 / sum_i r_i,
// h_i the field on turn i per ampere, r_i its radius, a the copper's
// radius, x = a / delta.
double field_sum_proximity(const WoundWinding& w, double pitch, double delta);

}  // namespace aircoil
