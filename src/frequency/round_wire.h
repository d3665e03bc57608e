// A round copper wire at a frequency: how deep the current goes, and its
// losses from its own current (skin effect) and from a field across it
// (proximity effect), exactly for a straight wire on its own.
#pragma once

namespace aircoil {

// The skin depth in copper at 20 °C, metres, at `frequency` Hz:
// delta = sqrt(rho / (pi f mu0)), 66.1 um at 1 MHz (rho 1/58 ohm mm^2/m,
// wire/copper.h; mu0 4 pi 1e-7 H/m, inductance/coaxial_rings.h).
double skin_depth(double frequency);

// An isolated straight wire's AC resistance over its DC one, x its radius
// in skin depths (Ramo, Whinnery and Van Duzer, Fields and Waves, 5.15):
//   R / R_dc = Re[(k a / 2) J0(k a) / J1(k a)],  k = (1 - j) / delta.
// 1 + x^4/48 toward DC; x/2 + 1/4 + 3/(32x) for large x (500.25009375 at
// x = 1000).
double skin_factor(double x);

// The loss that a uniform transverse field of peak H puts in a wire of
// radius a, per length, is (2 pi a H^2 / (sigma delta)) times this kernel
// of x = a / delta (the field inside the wire as J1, matched to the
// applied field at its surface; Lammeraner and Stafl, Eddy Currents,
// 1966):
//   G(x) = Re[(j - 1) J1(k a) / J0(k a)].
// x^3/4 toward DC (the eddy loss pi a^4 sigma omega^2 B^2 / 8), 1 for
// large x (the surface resistance's loss of the tangential field 2 H).
double transverse_field_kernel(double x);

}  // namespace aircoil
