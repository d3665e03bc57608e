#include "frequency/bessel_ratio.h"

#include <cmath>

namespace aircoil {

namespace {

Complex add(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
Complex mul(Complex a, Complex b) {
  return {(a.re * b.re) - (a.im * b.im), (a.re * b.im) + (a.im * b.re)};
}
Complex div(Complex a, Complex b) {
  const double n = (b.re * b.re) + (b.im * b.im);
  return {((a.re * b.re) + (a.im * b.im)) / n, ((a.im * b.re) - (a.re * b.im)) / n};
}

// Beyond this radius in skin depths the asymptotic series; below it the
// continued fraction, whose depth grows with x.
constexpr double kAsymptoticFrom = 64;

// The continued fraction of the ratio (Gauss's, for the quotient of two
// hypergeometric 0F1; Abramowitz and Stegun 9.1.73):
//   z J0(z) / J1(z) = 2 - z^2 / (4 - z^2 / (6 - ...)),
// evaluated from the bottom up, which is the stable direction (it is
// Miller's backward recurrence for the minimal solution J_n). The tail
// J_{n+1}/J_n shrinks like |z| / 2n once n passes |z|; from 2|z| + 40 down
// it is below 2^-60 of the whole at every x up to the asymptotic range.
// Here z^2 = (1 - j)^2 x^2 = -2j x^2.
Complex continued_fraction(double x) {
  const Complex z2{0, -2 * x * x};
  const int depth = static_cast<int>(2 * std::sqrt(2.0) * x) + 40;
  Complex t{2.0 * depth, 0};
  for (int n = depth - 1; n >= 1; --n) {
    const Complex q = div(z2, t);
    t = {(2.0 * n) - q.re, -q.im};
  }
  return t;
}

// Hankel's expansion (Abramowitz and Stegun 9.2.7): for Im z < 0, J_n is
// H^(1)_n / 2 but for a part e^(-2x) of it, below 2^-180 here, so that
//   z J0 / J1 = j z S0 / S1,  S_nu = sum_k a_k(nu) (j / z)^k,
//   a_0 = 1,  a_k(nu) = a_(k-1)(nu) (4 nu^2 - (2k - 1)^2) / (8k).
// j / z = (-1 + j) / (2x). The terms fall by about k / (2 |z|) each, so
// that 24 of them at |z| = 90 leave less than 2^-90.
Complex asymptotic(double x) {
  const Complex w{-1 / (2 * x), 1 / (2 * x)};
  constexpr int kTerms = 24;
  double a0[kTerms + 1];
  double a1[kTerms + 1];
  a0[0] = 1;
  a1[0] = 1;
  for (int k = 1; k <= kTerms; ++k) {
    const double odd = (2.0 * k) - 1;
    a0[k] = a0[k - 1] * (0 - (odd * odd)) / (8.0 * k);
    a1[k] = a1[k - 1] * (4 - (odd * odd)) / (8.0 * k);
  }
  Complex s0{a0[kTerms], 0};
  Complex s1{a1[kTerms], 0};
  for (int k = kTerms - 1; k >= 0; --k) {
    s0 = add(mul(s0, w), Complex{a0[k], 0});
    s1 = add(mul(s1, w), Complex{a1[k], 0});
  }
  // j z = (1 + j) x
  return mul(Complex{x, x}, div(s0, s1));
}

}  // namespace

Complex bessel_ratio(double x) {
  return x < kAsymptoticFrom ? continued_fraction(x) : asymptotic(x);
}

}  // namespace aircoil
