#include "frequency/bessel_ratio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "frequency/round_wire.h"

namespace aircoil {
namespace {

struct Reference {
  double x, re, im, skin, kernel;
};
// tools/bessel_reference.py: the power series in decimal arithmetic.
constexpr Reference kReference[] = {
#include "frequency/bessel_reference.inc"
};

double relative(double got, double want) { return std::fabs(got - want) / std::fabs(want); }

// Both the continued fraction (below x = 64) and Hankel's series (from 64
// on) against the series, including either side of the switch.
TEST(BesselRatio, MeetsTheThirtyDigitSeriesWithin1e12) {
  for (const Reference& r : kReference) {
    const Complex got = bessel_ratio(r.x);
    EXPECT_LT(relative(got.re, r.re), 1e-12) << "x = " << r.x;
    EXPECT_LT(relative(got.im, r.im), 1e-12) << "x = " << r.x;
    EXPECT_LT(relative(skin_factor(r.x), r.skin), 1e-12) << "x = " << r.x;
    EXPECT_LT(relative(transverse_field_kernel(r.x), r.kernel), 1e-12) << "x = " << r.x;
  }
}

// The limits the models join at: toward DC the skin factor is 1 + x^4/48
// and the kernel x^3/4; far into the skin effect x/2 + 1/4 + 3/(32x) and 1.
TEST(RoundWire, MeetsItsLimits) {
  for (const double x : {1e-3, 3e-3}) {
    EXPECT_NEAR(skin_factor(x) - 1, std::pow(x, 4) / 48, 1e-15) << x;
    EXPECT_LT(relative(transverse_field_kernel(x), std::pow(x, 3) / 4), 1e-4) << x;
  }
  for (const double x : {1e4, 1e6, 1e9}) {
    EXPECT_LT(relative(skin_factor(x), x / 2 + 0.25 + 3 / (32 * x)), 1e-15) << x;
    EXPECT_NEAR(transverse_field_kernel(x), 1 - 1 / (2 * x), 1 / (x * x)) << x;
  }
}

// 66.1 um at 1 MHz, and as 1 / sqrt(f).
TEST(RoundWire, SkinDepthOfCopper) {
  EXPECT_NEAR(skin_depth(1e6), 66.1e-6, 0.05e-6);
  EXPECT_NEAR(skin_depth(100e6) * 10, skin_depth(1e6), 1e-18);
}

}  // namespace
}  // namespace aircoil
