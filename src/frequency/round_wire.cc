#include "frequency/round_wire.h"

#include <cmath>
#include <numbers>

#include "frequency/bessel_ratio.h"
#include "inductance/coaxial_rings.h"
#include "wire/copper.h"

namespace aircoil {

double skin_depth(double frequency) {
  return std::sqrt(kCopperResistivity / (std::numbers::pi * frequency * kMu0));
}

double skin_factor(double x) { return bessel_ratio(x).re / 2; }

double transverse_field_kernel(double x) {
  // (j - 1) J1/J0 = (j - 1)(1 - j) x / q = 2j x / q: its real part.
  const Complex q = bessel_ratio(x);
  return 2 * x * q.im / ((q.re * q.re) + (q.im * q.im));
}

}  // namespace aircoil
