// The ratio z J0(z) / J1(z) of Bessel functions at z = (1 - j) x, x real
// and positive: the argument at which a round wire's field meets its
// copper, x the wire's radius in skin depths. A wire's skin and proximity
// losses are both this one ratio (frequency/round_wire.h). It is 2 + j x^2/2
// toward DC and (1 + j) x + 1/2 far into the skin effect, so that neither
// loss is a difference of nearly equal numbers.
#pragma once

namespace aircoil {

// A complex number as a pair of doubles, each operation written out in a
// fixed order: std::complex may divide by another formula on each
// library, and its bits are the figures' bits.
struct Complex {
  double re = 0, im = 0;
};

// z J0(z) / J1(z) for z = (1 - j) x, x > 0, within a few units in the
// last place of double (tests/frequency/bessel_ratio_test.cc holds it to a
// 30-digit table from 0.01 to 1000).
Complex bessel_ratio(double x);

}  // namespace aircoil
