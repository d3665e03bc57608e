#include "inductance/coaxial_rings.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "inductance/elementary.h"

namespace aircoil {

namespace {

// Below this, c(n) no longer matters: its square times 2^n is under 1e-290
// of anything the sum holds, and squaring it again would reach the
// subnormal range, which some processors handle slowly. Set to zero.
constexpr double kNegligibleC = 1e-150;

// The geometry of a pair that does not depend on z.
struct RingPair {
  double sum_sq;   // (a + b)^2
  double diff_sq;  // (a - b)^2
  double four_ab;  // 4ab
};

RingPair ring_pair(double a, double b) { return {(a + b) * (a + b), (a - b) * (a - b), 4 * a * b}; }

// The steps a row's chunk takes, from the smallest k' at which each count
// suffices: agm_steps itself costs a chain of square roots and divisions
// as long as a chunk's own work. kStepThresholds[n] is the least k' (to the
// last bit) with agm_steps(k') <= n; the count only falls as k' grows.
// They stand written out: the bisection that finds them costs a million
// instructions, as much as the rest of a whole report, and the tests find
// them again (AgmSteps.TableIsTheLeastModulusOfEachCount). From 12 steps on
// every positive k' suffices.
// clang-format off
constexpr double kStepThresholds[] = {
    1.0,                      // 0 steps: never enough
    0x1.ffe5c9c8dcf51p-1,     // 0.9998
    0x1.ebec6cea31232p-1,     // 0.9608
    0x1.21b3924298bcbp-1,     // 0.5658
    0x1.89ee8520b82e6p-4,     // 0.09617
    0x1.308007b409de3p-9,     // 0.002323
    0x1.6a309260f01ddp-20,    // 1.349e-06
    0x1.0036b398b08edp-41,    // 4.551e-13
    0x1.006d72e1a37d5p-84,    // 5.179e-26
    0x1.00db148e4ead9p-170,   // 6.704e-52
    0x1.01b6e498ca7c4p-342,   // 1.124e-103
    0x1.0370b9a49bedep-686,   // 3.157e-207
    0x0.0000000000001p-1022,  // the least subnormal
};
// clang-format on

}  // namespace

int agm_steps_by_table(double kp) {
  constexpr int kSize = sizeof kStepThresholds / sizeof kStepThresholds[0];
  for (int n = 1; n < kSize; ++n) {
    if (kp >= kStepThresholds[n]) return n;
  }
  return agm_steps(kp);
}

int agm_steps(double kp) {
  double A = (1 + kp) / 2;
  double B = std::sqrt(kp);
  // k^2 = (1 - k')(1 + k'): only the ratio c / a matters here, and the
  // subtraction's rounding does not change the count.
  double C = (1 - kp) / 2;
  int n = 1;
  while (C > 1e-4 * A && n < 64) {
    const double next = (A + B) / 2;
    B = std::sqrt(A * B);
    C = C * C / (4 * next);
    A = next;
    ++n;
  }
  return n;
}

double coaxial_mutual(double a, double b, double z) {
  double out = 0;
  const double spacing = z;
  coaxial_mutual_row(a, b, spacing, 1, 1, &out);
  return out;
}

// AVX2 where the machine has it, SSE2 (the baseline of x86-64) elsewhere:
// the elements of a row are independent, and each lane does the same
// operations in the same order as the scalar code (no fused multiply-add:
// the build forbids contraction), so both versions give the same bits. No
// AVX-512 version: no machine the tests run on, nor the emulator, has
// AVX-512, and a version no test has run is not shipped; a machine with
// AVX-512 runs the AVX2 one (docs/performance.md).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define AIRCOIL_WIDEST_VECTORS __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define AIRCOIL_WIDEST_VECTORS
#endif

// The pairs of geometry pair_of(i) at axial distance z_of(i), i from 0 to
// count - 1, inlined into each version of the callers below. With one
// geometry and ascending distances (`ascending`), a chunk's first element
// is its nearest pair; otherwise the chunk's smallest k' is looked for.
// z_of is asked past the end, for the padding, unless `bounded`.
// Where `total` is given, each value is added into it as well.
template <bool ascending, bool bounded, class PairOf, class ZOf>
[[gnu::always_inline]] inline void mutual_in_chunks(PairOf pair_of, ZOf z_of, int count,
                                                    double* out, double* total = nullptr) {
  // In chunks, each step of the mean over the whole chunk, as many steps
  // as the chunk's nearest pair (its first) needs: the inner loops have no
  // dependence between elements and vectorise, and the far pairs of a
  // long row take fewer steps than its near ones.
  constexpr int kChunk = 32;
  double A[kChunk];
  double B[kChunk];
  double C[kChunk];
  double S[kChunk];
  double root_s[kChunk];
  double kps[kChunk];
  for (int start = 0; start < count; start += kChunk) {
    // A whole number of the widest vectors, AVX2's four doubles: the
    // elements past the end, more of the row or its last element again,
    // are computed and dropped, which costs less than a scalar tail.
    const int n = (std::min(kChunk, count - start) + 3) / 4 * 4;
    for (int i = 0; i < n; ++i) {
      const int at = bounded ? std::min(start + i, count - 1) : start + i;
      const RingPair g = pair_of(at);
      const double z = z_of(at);
      const double z2 = z * z;
      const double s = g.sum_sq + z2;
      const double kp = std::sqrt((g.diff_sq + z2) / s);
      const double k2 = g.four_ab / s;
      A[i] = (1 + kp) / 2;
      B[i] = std::sqrt(kp);
      C[i] = k2 / (2 * (1 + kp));
      S[i] = 2 * C[i] * C[i];
      root_s[i] = std::sqrt(s);
      kps[i] = kp;
    }
    double nearest = kps[0];
    if (!ascending) {
      for (int i = 1; i < n; ++i) nearest = std::min(nearest, kps[i]);
    }
    const int steps = agm_steps_by_table(nearest);
    double power = 2;
    for (int step = 1; step < steps; ++step) {
      power *= 2;
      for (int i = 0; i < n; ++i) {
        const double next = (A[i] + B[i]) / 2;
        B[i] = std::sqrt(A[i] * B[i]);
        C[i] = C[i] > kNegligibleC ? C[i] * C[i] / (4 * next) : 0.0;
        A[i] = next;
        S[i] += power * C[i] * C[i];
      }
    }
    // Half a step more, without the square root that only a further step
    // would use: with c(n) <= 1e-4 a(n), c(n+1) is below 2.5e-9 a and
    // a(n+1) is within c(n+2) < 1.6e-18 a of the limit.
    power *= 2;
    for (int i = 0; i < n; ++i) {
      const double next = (A[i] + B[i]) / 2;
      C[i] = C[i] > kNegligibleC ? C[i] * C[i] / (4 * next) : 0.0;
      A[i] = next;
      S[i] += power * C[i] * C[i];
    }
    // K = pi / (2 a(inf)); M = mu0 (sqrt(s) / 2) K S.
    const int kept = std::min(kChunk, count - start);
    for (int i = 0; i < kept; ++i) {
      out[start + i] = kMu0 * root_s[i] * (std::numbers::pi / 4) * S[i] / A[i];
    }
    if (total != nullptr) {
      for (int i = 0; i < kept; ++i) total[start + i] += out[start + i];
    }
  }
}

AIRCOIL_WIDEST_VECTORS
void coaxial_mutual_row(double a, double b, double pitch, int first, int count, double* out) {
  if (count <= 0) return;
  // The geometry captured by value: read through a reference inside the
  // loop, it keeps g++ from vectorising the loop.
  const RingPair g = ring_pair(a, b);
  mutual_in_chunks<true, false>([g](int) { return g; }, [&](int i) { return (first + i) * pitch; },
                                count, out);
}

AIRCOIL_WIDEST_VECTORS
void coaxial_mutual_row_added(double a, double b, double pitch, int first, int count, double* out,
                              double* total) {
  if (count <= 0) return;
  const RingPair g = ring_pair(a, b);
  mutual_in_chunks<true, false>([g](int) { return g; }, [&](int i) { return (first + i) * pitch; },
                                count, out, total);
}

AIRCOIL_WIDEST_VECTORS
void coaxial_mutual_at(double a, double b, const double* z, int count, double* out) {
  if (count <= 0) return;
  const RingPair g = ring_pair(a, b);
  mutual_in_chunks<true, true>([g](int) { return g; }, [&](int i) { return z[i]; }, count, out);
}

AIRCOIL_WIDEST_VECTORS
void coaxial_mutual_pairs(const double* a, double b, const double* z, int count, double* out) {
  if (count <= 0) return;
  mutual_in_chunks<false, true>([&](int i) { return ring_pair(a[i], b); },
                                [&](int i) { return z[i]; }, count, out);
}

double ring_self_inductance(double a, double rho) {
  return kMu0 * a * (elementary::log(8 * a / rho) - 1.75);
}

}  // namespace aircoil
