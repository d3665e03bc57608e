#include "inductance/elementary.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "extended/bit_cast.h"

namespace aircoil::elementary {

namespace {

// log(1 + f) = 2 atanh(s) with s = f / (2 + f), and 2 atanh(s) = 2s + s R(s^2)
// where R(z) = 2/3 z + 2/5 z^2 + ... . The coefficients are the minimax
// polynomial of fdlibm's e_log.c (Sun Microsystems, 1993) for R on
// |s| <= 0.1716, the range of s for 1 + f in [sqrt(1/2), sqrt(2)); there
// the polynomial's own error is under 2^-58.45. Lg1 is 2/3 and Lg2 2/5 to
// within the fit, a check on the figures: 0x1.5555555555593p-1 = 0.666...6735.
constexpr double kLg1 = 0x1.5555555555593p-1;  // 6.666666666666735130e-01
constexpr double kLg2 = 0x1.999999997fa04p-2;  // 3.999999999940941908e-01
constexpr double kLg3 = 0x1.2492494229359p-2;  // 2.857142874366239149e-01
constexpr double kLg4 = 0x1.c71c51d8e78afp-3;  // 2.222219843214978396e-01
constexpr double kLg5 = 0x1.7466496cb03dep-3;  // 1.818357216161805012e-01
constexpr double kLg6 = 0x1.39a09d078c69fp-3;  // 1.531383769920937332e-01
constexpr double kLg7 = 0x1.2f112df3e5244p-3;  // 1.479819860511658591e-01

// ln 2 = kLn2Hi + kLn2Lo. The high part has 32 significant bits, its last
// eleven zero, so k * kLn2Hi is exact for every exponent k of a double
// (|k| <= 1074 + 54 < 2^11); the low part carries the rest:
// 0.693147180369123816 + 1.9082149292705877e-10 = 0.6931471805599453.
constexpr double kLn2Hi = 0x1.62e42feep-1;        // 6.93147180369123816490e-01
constexpr double kLn2Lo = 0x1.a39ef35793c76p-33;  // 1.90821492927058770002e-10

constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << 52) - 1;
// The fraction field of the least double above sqrt(2) =
// 0x1.6a09e667f3bcc908p0: a mantissa at or above it is halved, so that
// 1 + f lies in [sqrt(1/2), sqrt(2)).
constexpr std::uint64_t kAboveSqrt2 = 0x6a09e667f3bcdULL;

// x * y = hi + lo exactly (Dekker's product on Veltkamp's halves, which
// needs no fused multiply-add), for operands whose product neither
// overflows nor leaves the low part below the normal range.
struct Exact {
  double hi;
  double lo;
};

Exact exact_square(double x) {
  const double c = 0x1p27 + 1;  // 134217729: splits into 26 and 27 bits
  const double p = c * x;
  const double high = p - (p - x);
  const double low = x - high;
  const double hi = x * x;
  const double lo = ((high * high - hi) + 2 * high * low) + low * low;
  return {hi, lo};
}

}  // namespace

double log(double x) {
  if (!(x > 0)) {
    return x == 0 ? -std::numeric_limits<double>::infinity()
                  : std::numeric_limits<double>::quiet_NaN();
  }
  if (x == std::numeric_limits<double>::infinity()) return x;

  // x = 2^k (1 + f), 1 + f in [sqrt(1/2), sqrt(2)), by the bits; a
  // subnormal is first made normal by an exact power of two.
  int k = 0;
  if (x < std::numeric_limits<double>::min()) {
    x *= 0x1p54;
    k = -54;
  }
  const auto bits = bit_cast<std::uint64_t>(x);
  const std::uint64_t fraction = bits & kFractionMask;
  k += static_cast<int>(bits >> 52) - 1023;
  std::uint64_t biased = 1023;
  if (fraction >= kAboveSqrt2) {
    biased = 1022;
    ++k;
  }
  // m - 1 is exact: m is in [1/2, 2] (Sterbenz).
  const double f = bit_cast<double>(fraction | biased << 52) - 1;
  const double dk = k;

  // Close to 1, three terms of log(1 + f) = f - f^2/2 + f^3/3 suffice:
  // the fourth is under 2^-80 of f.
  if (std::abs(f) < 0x1p-20) {
    if (f == 0) return dk * kLn2Hi + dk * kLn2Lo;
    const double r = f * f * (0.5 - 0.33333333333333333 * f);
    if (k == 0) return f - r;
    return dk * kLn2Hi - ((r - dk * kLn2Lo) - f);
  }

  const double s = f / (2 + f);
  const double z = s * s;
  const double w = z * z;
  // R in two interleaved halves of even and odd powers of z, each by Horner.
  const double odd = z * (kLg1 + w * (kLg3 + w * (kLg5 + w * kLg7)));
  const double even = w * (kLg2 + w * (kLg4 + w * kLg6));
  const double R = odd + even;
  // log(1 + f) = f - f^2/2 + s (f^2/2 + R) or, equally, f - s (f - R).
  // The first keeps more of f's bits where f is largest, near either end
  // of the range: a mantissa of 1 + f between 1.38 and 1.42 before the
  // halving, as fdlibm chooses.
  const std::uint64_t top = fraction >> 32;  // the fraction's upper 20 bits
  if (top >= 0x6147a && top <= 0x6b851) {
    const double half_square = 0.5 * f * f;
    if (k == 0) return f - (half_square - s * (half_square + R));
    return dk * kLn2Hi - ((half_square - (s * (half_square + R) + dk * kLn2Lo)) - f);
  }
  if (k == 0) return f - s * (f - R);
  return dk * kLn2Hi - ((s * (f - R) - dk * kLn2Lo) - f);
}

double hypot(double x, double y) {
  double a = std::fabs(x);
  double b = std::fabs(y);
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (a == kInfinity || b == kInfinity) return kInfinity;
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  if (a < b) std::swap(a, b);
  // With b under 2^-60 of a the root is a (1 + r) with r < 2^-121: a.
  if (b == 0 || a > 0x1p60 * b) return a;

  // Scaled by a power of two (exact) into a range where the squares and
  // their low parts are normal and finite.
  double scale = 1;
  if (a > 0x1p300) {
    a *= 0x1p-600;
    b *= 0x1p-600;
    scale = 0x1p600;
  } else if (a < 0x1p-300) {
    a *= 0x1p600;
    b *= 0x1p600;
    scale = 0x1p-600;
  }

  // a^2 + b^2 = sum + low, to about 2^-100 of the sum: the squares exactly,
  // the sum of their high parts with its rounding error (Fast2Sum, as
  // a^2 >= b^2).
  const Exact a2 = exact_square(a);
  const Exact b2 = exact_square(b);
  const double sum = a2.hi + b2.hi;
  const double low = (b2.hi - (sum - a2.hi)) + (a2.lo + b2.lo);
  // One Newton step on the rounded root: h + (S - h^2) / (2h), with S - h^2
  // formed exactly. sum - h^2 rounded is exact, as the two are within a
  // factor of two of each other (Sterbenz).
  double h = std::sqrt(sum);
  const Exact h2 = exact_square(h);
  const double residual = ((sum - h2.hi) - h2.lo) + low;
  h += residual / (2 * h);
  return h * scale;
}

}  // namespace aircoil::elementary
