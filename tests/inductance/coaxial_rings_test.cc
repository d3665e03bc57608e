#include "inductance/coaxial_rings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "extended/bit_cast.h"
#include "inductance/layer_stack.h"

namespace aircoil {
namespace {

// Neumann's formula for two coaxial circles, mu0 ab times the integral of
// cos(phi) / r over phi from 0 to pi, by the trapezoidal rule on its
// periodic integrand, which converges geometrically. The distance is
// written with 1 - cos(phi) = 2 sin^2(phi/2), so that close rings keep
// their digits.
double neumann(double a, double b, double z, int n) {
  double sum = 0;
  for (int i = 0; i < n; ++i) {
    const double phi = 2 * std::numbers::pi * i / n;
    const double half = std::sin(phi / 2);
    const double r = std::sqrt((a - b) * (a - b) + z * z + 4 * a * b * half * half);
    sum += std::cos(phi) / r;
  }
  return kMu0 / (4 * std::numbers::pi) * a * b * sum * (2 * std::numbers::pi / n) *
         (2 * std::numbers::pi);
}

TEST(CoaxialMutual, AgreesWithNeumannsIntegral) {
  struct Case {
    double a, b, z;  // metres
  };
  // Equal and unequal rings, neighbouring turns of a winding, far apart.
  for (const Case& c :
       {Case{0.01, 0.01, 0.0005}, Case{0.01025, 0.01075, 0}, Case{0.01, 0.012, 0.003},
        Case{0.0025, 0.02, 0.01}, Case{0.01, 0.01, 0.05}, Case{0.02, 0.03, 0.3}}) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.z);
    EXPECT_NEAR(coaxial_mutual(c.a, c.b, c.z) / neumann(c.a, c.b, c.z, 40000), 1, 1e-12);
  }
}

// Far apart, k -> 0, Maxwell's bracket (2/k - k) K - (2/k) E loses
// log10(1/k^2) digits to a difference; the mean must not. Its series,
// (pi/16) k^3 2F1(3/2, 3/2; 3; k^2) = (pi/16) k^3 (1 + 3/4 k^2 + 75/128 k^4
// + 245/512 k^6 + ...), gives the value to 1e-14 for k^2 below 1e-3.
TEST(CoaxialMutual, FarPairsFollowTheSeries) {
  struct Case {
    double a, b, z;
  };
  for (const Case& c : {Case{0.01, 0.01, 1}, Case{0.01, 0.02, 3}, Case{0.005, 0.005, 100}}) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.z);
    const double k2 = 4 * c.a * c.b / ((c.a + c.b) * (c.a + c.b) + c.z * c.z);
    const double k3 = k2 * std::sqrt(k2);
    const double series = kMu0 * std::sqrt(c.a * c.b) * std::numbers::pi / 16 * k3 *
                          (1 + k2 * (3.0 / 4 + k2 * (75.0 / 128 + k2 * 245.0 / 512)));
    EXPECT_NEAR(coaxial_mutual(c.a, c.b, c.z) / series, 1, 1e-13);
  }
}

// Touching, k -> 1: with k'^2 = 1 - k^2, K = L + (k'^2/4)(L - 1) and
// E = 1 + (k'^2/2)(L - 1/2), L = ln(4/k'), leave out terms of order
// k'^4 ln k', below 1e-20 for rings 0.1 um apart on a 10 mm radius.
TEST(CoaxialMutual, TouchingRingsFollowTheLogarithm) {
  for (const double z : {1e-7, 1e-6}) {
    SCOPED_TRACE(z);
    const double a = 0.01;
    const double kp2 = z * z / (4 * a * a + z * z);
    const double k = std::sqrt(4 * a * a / (4 * a * a + z * z));
    const double log = std::log(4 / std::sqrt(kp2));
    const double K = log + kp2 / 4 * (log - 1);
    const double E = 1 + kp2 / 2 * (log - 0.5);
    const double expected = kMu0 * a * ((2 / k - k) * K - 2 / k * E);
    EXPECT_NEAR(coaxial_mutual(a, a, z) / expected, 1, 1e-13);
  }
}

TEST(CoaxialMutual, WorkedValues) {
  // Two turns of 0.5 mm wire side by side on a 20 mm bobbin.
  EXPECT_NEAR(coaxial_mutual(0.01025, 0.01025, 0.0005), 3.9955310e-8, 1e-15);
  // Such a turn's own inductance.
  EXPECT_NEAR(ring_self_inductance(0.01025, 0.00025), 5.2076158e-8, 1e-15);
}

// A row takes as many steps of the mean as its nearest pair in each chunk
// needs; every element must come out as it does alone, across the chunks,
// within a few units of the last place (i386's x87 unit keeps some
// intermediates with more bits in one place than in the other).
TEST(CoaxialMutualRow, EachElementAsAlone) {
  struct Case {
    double a, b, pitch;
    int first, count;
  };
  for (const Case& c :
       {Case{0.01025, 0.01025, 0.0005, 1, 100}, Case{0.01025, 0.0135, 0.0005, 0, 70},
        Case{0.0026, 0.0026, 0.0002, 1, 300}}) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.pitch);
    std::vector<double> row(c.count);
    coaxial_mutual_row(c.a, c.b, c.pitch, c.first, c.count, row.data());
    for (int i = 0; i < c.count; ++i) {
      const double alone = coaxial_mutual(c.a, c.b, (c.first + i) * c.pitch);
      EXPECT_NEAR(row[i] / alone, 1, 2e-15) << i;
    }
  }
}

// A row added into a total as it is stored: the row's own bits, and each
// total the sum of what it held and the row's element, across chunks and
// a part-filled last one.
TEST(CoaxialMutualRow, AddedAsTheRowAndItsSum) {
  for (const int count : {1, 5, 32, 33, 70}) {
    SCOPED_TRACE(count);
    std::vector<double> row(count);
    coaxial_mutual_row(0.0206, 0.0218, 0.0012, 0, count, row.data());
    std::vector<double> total(count);
    for (int i = 0; i < count; ++i) total[i] = 1e-7 * (i + 1) / 3;
    const std::vector<double> before = total;
    std::vector<double> added(count);
    coaxial_mutual_row_added(0.0206, 0.0218, 0.0012, 0, count, added.data(), total.data());
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(added[i], row[i]) << i;
      // The sum as the row's code stores it, in double: i386 would keep
      // this one in the x87's wider format.
      EXPECT_EQ(total[i], through_memory(before[i] + row[i])) << i;
    }
  }
}

// The mean's steps: the first n with c(n) <= 1e-4 a(n), c(1) = (1 - k')/2.
// A pair of touching turns of 0.5 mm wire on a 20 mm bobbin takes five, a
// far pair one; even rings 1e-300 of their radius apart, twelve.
TEST(AgmSteps, GrowWithNearness) {
  EXPECT_EQ(agm_steps(0.999999), 1);
  EXPECT_EQ(agm_steps(0.99), 2);
  EXPECT_EQ(agm_steps(0.5), 4);
  EXPECT_EQ(agm_steps(0.0005 / 0.0205), 5);
  EXPECT_EQ(agm_steps(1e-300), 12);
}

// The rows take their step counts from a table written out in the source.
// Each entry must be the least k' of its count: found again here by
// bisection, and the table must give the mean's own count just at and
// just below it, and everywhere between. Where double expressions are
// evaluated in a wider format (the x87 unit of i386), the mean's own test
// rounds otherwise right at a threshold and may count one step more or
// fewer there; the table holds the counts of double arithmetic, and either
// count leaves the sum's terms far below its last bit.
TEST(AgmSteps, TableIsTheLeastModulusOfEachCount) {
  constexpr int kSlack = FLT_EVAL_METHOD == 0 ? 0 : 1;
  const auto expect_the_means_count = [&](double kp) {
    EXPECT_LE(std::abs(agm_steps_by_table(kp) - agm_steps(kp)), kSlack) << kp;
  };
  for (int n = 1; n <= 12; ++n) {
    SCOPED_TRACE(n);
    double lo = 0;  // needs more than n steps
    double hi = 1;  // needs at most n
    if (agm_steps(lo) <= n) hi = lo;
    while (hi > lo && std::nextafter(lo, 1.0) < hi) {
      const double middle = lo + (hi - lo) / 2;
      (agm_steps(middle) <= n ? hi : lo) = middle;
    }
    expect_the_means_count(hi);
    EXPECT_LE(agm_steps_by_table(hi), n + kSlack);
    if (hi > 0) expect_the_means_count(std::nextafter(hi, 0.0));
  }
  for (double kp = 1; kp > 1e-300; kp *= 0.8) expect_the_means_count(kp);
  expect_the_means_count(0);
}

// The rows' bits are the program's bits: every machine, and each version
// of the rows the program carries for the vector units of x86-64 (AVX2 and
// the SSE2 baseline, which tests/CMakeLists.txt runs again under qemu's
// baseline processor), must give the very bits x86-64 gave before the rows
// were vectorised there, for rows, rows at given distances and pairs of
// any radii, of every length across the chunks. The values come from
// integers alone, so that no machine's rounding enters them, and their
// bits are hashed (FNV-1a) against the record.
class RingBits {
 public:
  // A double of random significand in [2^e, 2^(e + span)).
  double draw(int e, int span) {
    const std::uint64_t exponent = static_cast<std::uint64_t>(e + 1023 + next() % span);
    return bit_cast<double>(exponent << 52 | next() >> 12);
  }
  std::uint64_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  void hash(const double* values, int count) {
    for (int i = 0; i < count; ++i) hash_ = (hash_ ^ bit_cast<std::uint64_t>(values[i])) * kPrime;
  }
  std::uint64_t hash() const { return hash_; }

 private:
  static constexpr std::uint64_t kPrime = 0x100000001b3;
  std::uint64_t state_ = 0x9e3779b97f4a7c15;
  std::uint64_t hash_ = 0xcbf29ce484222325;
};

TEST(CoaxialMutualRow, BitsAsRecorded) {
  RingBits bits;
  std::vector<double> out(300);
  std::vector<double> z(300);
  std::vector<double> a(300);
  for (int row = 0; row < 600; ++row) {
    const int count = 1 + static_cast<int>(bits.next() % 150);
    // Radii from 0.24 mm to 0.25 m; one row in four of equal radii.
    const double A = bits.draw(-12, 10);
    const double B = bits.next() % 4 == 0 ? A : bits.draw(-12, 10);
    switch (row % 3) {
      case 0: {
        // Pitches from 1 um to 4 mm.
        const double pitch = bits.draw(-20, 12);
        const int first = (A == B ? 1 : 0) + static_cast<int>(bits.next() % 3);
        coaxial_mutual_row(A, B, pitch, first, count, out.data());
        break;
      }
      case 1:
        // Distances from 1e-9 m to 1 m, ascending.
        for (int i = 0; i < count; ++i) z[i] = bits.draw(-30, 30);
        std::sort(z.begin(), z.begin() + count);
        coaxial_mutual_at(A, A == B ? 2 * B : B, z.data(), count, out.data());
        break;
      default:
        for (int i = 0; i < count; ++i) {
          z[i] = bits.draw(-30, 30);
          a[i] = bits.draw(-12, 10);
          if (a[i] == B) a[i] = 2 * B;
        }
        coaxial_mutual_pairs(a.data(), B, z.data(), count, out.data());
    }
    for (int i = 0; i < count; ++i) ASSERT_TRUE(out[i] > 0 && std::isfinite(out[i])) << row;
    bits.hash(out.data(), count);
  }
  // 45441 values, hashed by the build before the vectorised steps, in
  // both its SSE2 and its AVX2 version.
  EXPECT_EQ(bits.hash(), 0x31deaca5acecd916U);
}

}  // namespace
}  // namespace aircoil
