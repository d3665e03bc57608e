#include "frequency/turn_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "frequency/round_wire.h"
#include "inductance/coaxial_rings.h"

namespace aircoil {

namespace {

// The coil Medhurst's table stands for: many turns (at least kManyTurns),
// a diameter of at least kMedhurstPitches pitches, and l/D up to his
// longest. There the sum has reached his table's limit: at 100 pitches
// across it meets his factors within 1 to 3 % where the turns stand 3.3
// diameters apart or more (docs/frequency.md).
constexpr double kMedhurstPitches = 100;
constexpr std::int32_t kManyTurns = 100;
constexpr double kLongestMeasured = 50;

// K(k) and E(k) by the arithmetic-geometric mean from k' (Abramowitz and
// Stegun 17.6): K = pi / (2 a_inf), E = K (1 - sum_n 2^(n-1) c_n^2).
struct Elliptic {
  double K, E;
};
Elliptic elliptic(double k2, double kp) {
  double a = 1;
  double b = kp;
  double sum = k2 / 2;  // 2^-1 c_0^2, c_0 = k
  double power = 0.5;
  for (int n = 0; n < 40 && a - b > 1e-17 * a; ++n) {
    const double c = (a - b) / 2;
    const double next = (a + b) / 2;
    b = std::sqrt(a * b);
    a = next;
    power *= 2;
    sum += power * c * c;
  }
  const double K = std::numbers::pi / (2 * a);
  return {K, K * (1 - sum)};
}

}  // namespace

RingField ring_field(double b, double r, double z) {
  const double alpha2 = ((b - r) * (b - r)) + (z * z);
  const double beta2 = ((b + r) * (b + r)) + (z * z);
  const double beta = std::sqrt(beta2);
  const double kp2 = alpha2 / beta2;
  const Elliptic e = elliptic(1 - kp2, std::sqrt(kp2));
  const double c = kMu0 / (2 * std::numbers::pi * alpha2 * beta);
  const double s = (b * b) + (r * r) + (z * z);
  return {c * z / r * ((s * e.E) - (alpha2 * e.K)),
          c * ((((b * b) - (r * r) - (z * z)) * e.E) + (alpha2 * e.K))};
}

double mean_square_field(const WoundWinding& w, double pitch) {
  const std::size_t m = w.layer_turns.size();
  std::vector<double> radius(m);
  for (std::size_t j = 0; j < m; ++j) {
    radius[j] = (w.d / 2) + ((static_cast<double>(j) + 0.5) * w.Cu);
  }
  double weighted = 0;  // sum r_i h_i^2, h in A/m per A
  double radii = 0;
  for (std::size_t p = 0; p < m; ++p) {
    const std::int32_t np = w.layer_turns[p];
    std::vector<double> hr(static_cast<std::size_t>(np));
    std::vector<double> hz(static_cast<std::size_t>(np));
    for (std::size_t q = 0; q < m; ++q) {
      const std::int32_t nq = w.layer_turns[q];
      // The field of one turn of layer q at distance s = i - j, for s from
      // -(nq - 1) to np - 1, then its running sums over j for each i.
      const std::int32_t lo = -(nq - 1);
      const std::int32_t count = np + nq - 1;
      std::vector<double> fr(static_cast<std::size_t>(count) + 1);
      std::vector<double> fz(static_cast<std::size_t>(count) + 1);
      for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t s = lo + k;
        RingField f{};
        if (!(p == q && s == 0)) f = ring_field(radius[q], radius[p], s * pitch);
        fr[static_cast<std::size_t>(k) + 1] = fr[static_cast<std::size_t>(k)] + f.radial;
        fz[static_cast<std::size_t>(k) + 1] = fz[static_cast<std::size_t>(k)] + f.axial;
      }
      for (std::int32_t i = 0; i < np; ++i) {
        // j from 0 to nq - 1: s from i - (nq - 1) to i, k from i to i + nq - 1.
        const auto from = static_cast<std::size_t>(i);
        const std::size_t to = from + static_cast<std::size_t>(nq);
        hr[from] += fr[to] - fr[from];
        hz[from] += fz[to] - fz[from];
      }
    }
    for (std::int32_t i = 0; i < np; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double h2 = ((hr[k] * hr[k]) + (hz[k] * hz[k])) / (kMu0 * kMu0);
      weighted += radius[p] * h2;
      radii += radius[p];
    }
  }
  return weighted / radii;
}

double medhurst_share(const WoundWinding& w) {
  const double p = w.turn_pitch();
  const double diameter = w.d + w.Cu;  // to the wires' centres
  const std::int32_t n = w.layer_turns.front();
  const double length_over_diameter = std::min(n * p / diameter, kLongestMeasured);
  // lround is exact (an integer result): the same on every machine.
  const auto turns = std::max(
      kManyTurns, static_cast<std::int32_t>(std::lround(length_over_diameter * kMedhurstPitches)));
  if (n >= turns) return 1;
  // Medhurst's coil: `turns` at the same pitch, as long against its
  // diameter as this one.
  WoundWinding like = w;
  like.layer_turns = {turns};
  like.d = (turns * p / length_over_diameter) - w.Cu;
  return mean_square_field(w, p) / mean_square_field(like, p);
}

double field_sum_proximity(const WoundWinding& w, double pitch, double delta) {
  const double a = w.copper / 2;
  const double x = a / delta;
  return 1 + (4 * std::numbers::pi * std::numbers::pi * a * a * a * transverse_field_kernel(x) /
              (delta * skin_factor(x)) * mean_square_field(w, pitch));
}

}  // namespace aircoil
