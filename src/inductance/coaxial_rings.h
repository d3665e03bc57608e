// Coaxial circular filaments: the mutual inductance of two rings on one
// axis, and the self-inductance of a ring of round wire. Double precision,
// SI units (metres, henries).
#pragma once

#include <numbers>

namespace aircoil {

// The magnetic constant as 4 pi 1e-7 H/m, the value the model's own formula
// uses (4 pi times model::kMu) and the one tools/model_accuracy.py takes.
// The measured constant of the 2019 SI, 1.25663706127e-6, is 5.5e-10
// relative below it; a sum meant to agree with that tool to 1e-9 must not
// spend half its margin on the constant.
inline constexpr double kMu0 = 4e-7 * std::numbers::pi;

// The mutual inductance of coaxial circles of radii a and b, z apart along
// the axis, by Maxwell's formula (Rosa and Grover 1912, formula (1)):
//
//   M = mu0 sqrt(ab) [(2/k - k) K(k) - (2/k) E(k)],  k^2 = 4ab / ((a+b)^2 + z^2),
//
// written through the arithmetic-geometric mean so that no step subtracts
// nearly equal numbers (PHYSICS.md derives it; Carlson's forms are the
// model): with s = (a+b)^2 + z^2 and k'^2 = ((a-b)^2 + z^2) / s,
//
//   a1 = (1 + k')/2, b1 = sqrt(k'), c1 = k^2 / (2 (1 + k')),
//   a(n+1) = (a(n) + b(n))/2, b(n+1) = sqrt(a(n) b(n)), c(n+1) = c(n)^2 / (4 a(n+1)),
//   M = mu0 (sqrt(s)/2) (pi / (2 a(inf))) sum_{n>=1} 2^n c(n)^2.
//
// Every term is positive, so far pairs (k -> 0), where the bracket above
// loses log10(1/k^2) digits, and touching turns (k -> 1) keep full
// precision. Two turns of 0.5 mm wire side by side on a 20 mm bobbin,
// a = b = 10.25 mm and z = 0.5 mm: 3.9955e-8 H. Requires a, b > 0 and
// (a, z) != (b, 0).
double coaxial_mutual(double a, double b, double z);

// The same for a row of axial distances z = (first + i) * pitch, i from 0
// to count - 1, into out[i]. Each element goes through the same fixed
// number of steps of the mean, the number its nearest pair needs (the
// farther a pair, the smaller its k and the faster its mean converges), so
// the row vectorises. Each element agrees with coaxial_mutual within
// 2e-16 relative.
void coaxial_mutual_row(double a, double b, double pitch, int first, int count, double* out);

// The same row, each element also added into total[i]: a layer's row kept
// and added into its group's in one pass, while the row's last values are
// still in registers.
void coaxial_mutual_row_added(double a, double b, double pitch, int first, int count, double* out,
                              double* total);

// The same at any axial distances, z[0] <= z[1] <= ... <= z[count - 1].
void coaxial_mutual_at(double a, double b, const double* z, int count, double* out);

// Rings of any radius against one of radius b, M(a[i], b, z[i]), in any
// order: each chunk takes the steps its nearest pair needs.
void coaxial_mutual_pairs(const double* a, double b, const double* z, int count, double* out);

// The steps of the mean that a pair of modulus k' (the complement, k'^2 =
// 1 - k^2) needs: the first n at which c(n) <= 1e-4 a(n). Half a step more
// (a(n+1) and c(n+1), which need no square root) then puts a(n+1) within
// c(n+2) < 1.6e-18 a of the limit, and the sum's terms after c(n+1) are
// smaller still. At most 64.
int agm_steps(double kp);

// The same count from a table of the least k' of each count, without the
// mean's chain of square roots; the rows take their steps from it.
int agm_steps_by_table(double kp);

// The self-inductance of a ring of radius a (to the wire's centre) of round
// wire of radius rho, with the current uniform over the wire's section, as
// at low frequency (Rosa and Grover 1912, formula (152); Maxwell):
//
//   L = mu0 a (ln(8a/rho) - 7/4).
//
// A turn of 0.5 mm wire 10.25 mm from the axis: 5.2076e-8 H.
double ring_self_inductance(double a, double rho);

}  // namespace aircoil
