// A winding's self-capacitance: the capacitance that, across its ends,
// stores the electric energy of the voltage spread along its turns.
#pragma once

#include <cstdint>
#include <vector>

namespace aircoil {

// The permittivity of free space, F/m, as 1 / (mu0 c^2) with the
// program's mu0 = 4 pi 1e-7 H/m: 8.8541878e-12.
double vacuum_permittivity();

// A single layer by Knight's fit to Medhurst's measurements (D. W. Knight,
// The self-resonance and self-capacitance of solenoid coils, 2016,
// eq. 5.3), with the turns' pitch angle psi (tan psi = p / (pi D)), the
// permittivity inside the winding (the former) and air outside:
//   C = (4 eps0 l / pi) [1 + kc (1 + eps_i) / 2] / cos^2 psi,
//   kc = 0.717439 (D/l) + 0.933048 (D/l)^1.5 + 0.106 (D/l)^2.
// l the winding's length, D its diameter to the wires' centres, p the
// pitch, all in metres; farads. With eps_i = 2.55 (the polystyrene rods
// Medhurst's coils stood on) it fits his 33 coils at a mean 0.0 %,
// s.d. 2.1 %; for l = D = 10 mm, 0.4643 pF (his H 0.46 pF/cm times 1 cm).
double single_layer_capacitance(double length, double diameter, double pitch,
                                double former_permittivity);

// The capacitance per metre of two touching enamelled turns side by side:
// Massarini and Kazimierczuk's cell (IEEE Trans. Power Electron. 12(4),
// 1997, eq. 13), the enamel's capacitance in series with the air wedge
// between the wires, within 30 degrees of the line between their centres:
//   C = eps0 [eps_r theta / ln(Do/Dc) + cot(theta/2) - cot(pi/12)],
//   theta = arccos(1 - ln(Do/Dc) / eps_r).
// Dc the copper's diameter, Do the enamelled wire's. NaN where Do is not
// above Dc (no enamel known: bare copper touching has no finite value) or
// theta passes 30 degrees (an enamel too thick for the cell).
double turn_to_turn_capacitance(double copper, double overall, double enamel_permittivity);

// The same cell with the two wires' enamel `gap` apart along the line
// between their centres, the gap counted as air: a layer of insulation of
// thickness T and permittivity eps_T is gap = T / eps_T of it. Each
// angle's path through the air then grows by the gap, and the cell takes
// at each angle the smaller of the enamel's and the air's capacitance, as
// the touching cell does:
//   C = eps0 [eps_r theta / ln(Do/Dc) + int_theta^(pi/6) dphi / (a - cos phi)],
//   a = 1 + gap / Do, 1 - cos theta = ln(Do/Dc) / eps_r - gap / Do (theta 0
//   where that is not positive),
// with int dphi / (a - cos phi) = 2 / sqrt(a^2 - 1) atan(sqrt((a + 1) / (a - 1)) tan(phi/2)).
// It falls as the gap grows, and tends to the touching cell's as the gap
// closes. NaN where the touching cell is.
double turn_to_turn_capacitance(double copper, double overall, double enamel_permittivity,
                                double gap);

// Several layers of an ordinary winding, each layer wound back over the
// one below it: with the voltage spread evenly over the layers, two
// adjacent ones of capacitance C_ll between them store the energy of
// (4/3) C_ll (V/m)^2 / 2, so that
//   C_s = (4/3) sum C_ll / m^2,
// (4/3) C_ll (m - 1) / m^2 for equal layers. C_ll: the turns that face each
// other across the two layers, each a turn-to-turn cell as long as the
// circle between their radii. An estimate: no measured air-core case
// with its full geometry has been found to check it. `layer_turns`
// innermost first; d the bobbin's diameter, Cu the pitch, metres.
double layered_capacitance(const std::vector<std::int32_t>& layer_turns, double d, double Cu,
                           double turn_to_turn);

// Several layers laid otherwise (inductance/winding_geometry.h): layer j's
// centres at d/2 + Cu/2 + j step, each layer's cells as long as the circle
// halfway to the next. Orthocyclic layers lie in each other's grooves,
// where each turn of the shifted layer touches two of the other, so that
// between a shifted layer of s turns and an unshifted one of u, min(s, u) +
// min(s, u - 1) pairs of turns touch; square ones face turn to turn. With
// `turn_to_turn` the cell at the layers' gap, the sum is as above.
double laid_layers_capacitance(const std::vector<std::int32_t>& layer_turns, double d, double Cu,
                               double step, bool orthocyclic, double turn_to_turn);

// The enamel's relative permittivity is not in the wire's grade, which
// names a thickness: it is bounded by the enamels' usual range instead
// (docs/frequency.md), and the estimate given at both ends.
inline constexpr double kEnamelPermittivityLow = 3.0;
inline constexpr double kEnamelPermittivityHigh = 4.0;

}  // namespace aircoil
