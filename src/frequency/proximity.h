// The proximity effect: how much more a turn's copper loses because the
// other turns' field crosses it, as a factor on the isolated wire's AC
// resistance (frequency/round_wire.h), so that
//   R_ac = R_dc * skin factor * proximity factor.
#pragma once

#include <cstdint>

namespace aircoil {

// Medhurst's measured factor for a single-layer solenoid with the effect
// fully developed (Wireless Engineer 24, 1947, pp. 35-43 and 80-92: his
// table of R_ac over the isolated wire's, rows l/D, columns the pitch over
// the copper's diameter), interpolated linearly in l/D (in D/l beyond
// l/D = 10, toward the infinitely long coil) and in d/p, on which his
// columns are evenly spaced. 5.55 at l/D = 1 with the turns touching.
double medhurst_factor(double length_over_diameter, double pitch_over_copper);

// A single layer at x = a / delta, the copper's radius in skin depths:
// Medhurst's factor from d / delta = 10 up, where his measurements stand;
// below it the proximity loss falls as the exact transverse-field loss of
// a round wire does against its skin loss (x G(x) / F(x), round_wire.h),
// scaled to meet his value at d / delta = 10. So it is continuous there,
// and tends to 1 as x^4 toward DC, where both losses are eddy currents
// ~ f^2 over the DC loss.
double single_layer_proximity(double length_over_diameter, double pitch_over_copper, double x);

// Dowell's 1-D factor for `layers` layers (IEE Proc. 113(8), 1966, eq. 21),
// with round wire of diameter d as its equivalent square, side
// h = (sqrt(pi)/2) d, at a copper fraction eta = h / p along the layer:
//   F_R = Re{D coth D} + ((m^2 - 1)/3) Re{2 D tanh(D/2)},
//   D = (1 + j) (h / delta) sqrt(eta).
// R_ac / R_dc, skin effect included; its proximity part is this over the
// round wire's own skin factor.
double dowell_factor(std::int32_t layers, double copper, double pitch, double delta);

}  // namespace aircoil
