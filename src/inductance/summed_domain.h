// Where the winding's inductance, summed in double precision, is sound: the
// coils whose layers the sum can tell apart.
//
// The sum takes layer j at radius d/2 + (j + 1/2) Cu, rounded to a double. A
// pair of turns on layers p and q sees the radial distance (p - q) Cu as
// the difference of two such radii; for touching layers at axial distance 0
// only through a logarithm, M = mu0 a (ln(8a / |p - q| Cu) - 2) (Maxwell's
// approximation for close circles, Rosa and Grover 1912). Beside a bobbin
// wide enough that difference loses its digits: with D / CU above about
// 3e16 neighbouring radii round to the same double and the pair's M is
// infinite; 22 turns of 0.001 mm wire on a 3e13 mm bobbin summed to 4.4e27
// mH for the formula's 3.2e10 mH.
//
// A relative error e in that distance moves such a pair's M by mu0 a e: by
// less than e of M wherever the logarithm exceeds 3 (a radius above three
// wire diameters), and pairs farther apart depend on it less. With every
// neighbouring radii's difference equal to Cu within 2^-30 (9.3e-10) the
// whole sum is therefore within 1e-9, the library's bound against the
// filament sum. For floats d and Cu the radii are exact in a double up to
// D / CU of about 2^28, and in practice hold the bound far beyond; the test
// is on the radii themselves, layer by layer.
//
// Nothing else bounds it: the axial distances s Cu are exact (a 16-bit
// count times a float), each layer's turn count is the search's own test of
// l / Cu in the extended format however large l / CU is, and every product
// and square of the sum stays inside the double range for any floats. A
// single layer has no radial distance: it is sound for every coil, and so
// is every winding of turns spread evenly.
#pragma once

#include <cstddef>
#include <cstdint>

#include "inductance/winding_geometry.h"

namespace aircoil {

// The relative error within which each neighbouring layers' radii must
// differ by Cu.
inline constexpr double kRadialTolerance = 0x1p-30;

// The most layers, from 1 up to `limit`, whose neighbouring radii, as
// summed_inductance rounds them from d and Cu (metres), all differ by Cu
// within kRadialTolerance. For finite d >= 0 and Cu > 0.
std::int32_t resolved_layers(float d, float Cu, std::int32_t limit);

// Whether a winding of `layers` layers on that bobbin is inside the
// domain: every layer up to its last resolved.
bool summed_is_sound(float d, float Cu, std::size_t layers);

// The same for layers laid as `geometry` lays them: each neighbouring
// radii's difference its radial step within kRadialTolerance.
std::int32_t resolved_layers(const WindingGeometry& geometry, std::int32_t limit);
bool summed_is_sound(const WindingGeometry& geometry, std::size_t layers);

}  // namespace aircoil
