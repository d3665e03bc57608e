// Layer pairs far apart, summed from a few axial distances instead of all.
//
// Two layers' turns against each other are a row M(s) = M(a_p, a_q, s Cu),
// s = 0, 1, ..., each distance weighted by the number of turn pairs that
// share it (inductance/summed_inductance.cc). As a function of a real s, M is
// analytic except where (a_p - a_q)^2 + z^2 = 0: at s = +-i |p - q|, the
// layers' distance in pitches. Far apart, the row is therefore smooth over
// its whole length, and a Gauss rule for the weights' own discrete measure
// sums it from a few points: with m points it is exact for polynomials of
// degree 2m - 1, and off by about rho^-2m for a function analytic inside
// the Bernstein ellipse of parameter rho that passes through s = +-i |p - q|.
#pragma once

#include <cstdint>
#include <vector>

namespace aircoil {

// The pairs of turns (i, j), 0 <= i < n_p on one layer and 0 <= j < n_q on
// another, both on the same axial grid, whose indices differ by s = j - i
// (for n_p = 3, n_q = 5 and s from -2 to 4: 1, 2, 3, 3, 3, 2, 1).
inline std::int64_t turn_pairs_at(std::int64_t n_p, std::int64_t n_q, std::int64_t s) {
  const std::int64_t from = s < 0 ? -s : 0;
  const std::int64_t to = n_p < n_q - s ? n_p : n_q - s;
  return to > from ? to - from : 0;
}

// Those |s| pitches apart, both signs of s: the weights of a layer pair's
// row.
inline std::int64_t turn_pairs_at_distance(std::int64_t n_p, std::int64_t n_q, std::int64_t s) {
  return s == 0 ? turn_pairs_at(n_p, n_q, 0)
                : turn_pairs_at(n_p, n_q, s) + turn_pairs_at(n_p, n_q, -s);
}

// The relative error of a far layer pair's sum that far_nodes chooses for
// and the tests hold it to. Every pair's terms are positive, so the whole
// winding's relative error is below it too; below 1e-9 with room to spare.
inline constexpr double kFarPairBound = 1e-12;

// The points of a layer pair's Gauss rule for layers `distance` pitches
// apart and a row of `length` distances, or 0 where the whole row costs
// less (near layers, short rows): the least m with rho^-2m below 1e-14,
// rounded up to an even count. On the layer pairs of deep windings the
// tests find it within 4e-14 of the direct sum.
int far_nodes(std::int32_t distance, std::int32_t length);

// The m-point Gauss rule of the discrete measure sum_s weight[s] f(s), s =
// 0 .. weight.size() - 1 (weights >= 0, more than 2m of them nonzero): the
// points, ascending, in units of s, and their weights, which sum to the
// measure's total. By the Stieltjes procedure for the measure's
// orthonormal polynomials (Gautschi, Orthogonal Polynomials: Computation
// and Approximation, 2004, 2.2.3) and the eigenvalues of their Jacobi
// matrix by implicit QL (Golub and Welsch 1969).
struct GaussRule {
  std::vector<double> points;
  std::vector<double> weights;
};
GaussRule discrete_gauss_rule(const std::vector<double>& weight, int m);

// The same rule for the uniform measure on 0 .. size - 1 (every weight 1,
// 2m < size), from the closed form of its recurrence, with no pass over
// the measure: its orthogonal polynomials are the discrete Chebyshev
// (Gram) polynomials, whose monic recurrence in s has alpha(k) = (size -
// 1) / 2 and beta(k) = k^2 (size^2 - k^2) / (4 (4 k^2 - 1)) (Gautschi,
// Orthogonal Polynomials, 2004, 1.5.2). For 16384 layers and 20 points it
// costs a millionth of the Stieltjes procedure's 16384 x 20 passes.
GaussRule uniform_gauss_rule(std::int32_t size, int m);

}  // namespace aircoil
