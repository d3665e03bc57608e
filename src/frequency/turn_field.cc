#include "frequency/turn_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>
#include <vector>

#include "frequency/round_wire.h"
#include "inductance/coaxial_rings.h"
#include "inductance/far_blocks.h"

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

namespace {

// The field of a turn of radius b, of a layer of nq turns, at each turn of
// a layer of np turns at radius r, at axial distances s = -(nq - 1) to
// np - 1 pitches, times `weight`, added into row_r and row_z (index s +
// nq - 1); `self` leaves out s = 0, a turn's own.
void add_field_row(double b, double r, std::int32_t np, std::int32_t nq, double pitch, bool self,
                   double weight, std::vector<double>& row_r, std::vector<double>& row_z) {
  const std::int32_t lo = -(nq - 1);
  for (std::int32_t k = 0; k < np + nq - 1; ++k) {
    const std::int32_t s = lo + k;
    if (self && s == 0) continue;
    const RingField f = ring_field(b, r, s * pitch);
    row_r[static_cast<std::size_t>(k)] += weight * f.radial;
    row_z[static_cast<std::size_t>(k)] += weight * f.axial;
  }
}

// The layers of `counts` other than p whose field on layer p is summed
// from a block's rule (inductance/far_blocks.h), below p and, mirrored,
// above it: each block's layers by the points of its rule, in layers from
// the innermost, and its weights. The rest, p among them, one by one in
// `direct`, innermost first.
struct FieldBlock {
  std::int32_t turns;          // of each of its layers
  std::vector<double> layers;  // the rule's points, in layers
  const std::vector<double>* weights;
};
void plan_field(const std::vector<std::int32_t>& counts, const std::vector<std::int32_t>& run_start,
                const std::vector<std::int32_t>& run_start_above, std::int32_t p,
                std::vector<std::int32_t>& direct, std::vector<FieldBlock>& blocks) {
  const auto m = static_cast<std::int32_t>(counts.size());
  std::vector<std::int32_t> below;
  std::vector<FarBlock> far;
  plan_far_blocks(p, run_start, below, far);
  direct = below;
  blocks.clear();
  for (const FarBlock& b : far) {
    FieldBlock f{counts[static_cast<std::size_t>(b.first)], {}, &b.rule->weights};
    for (const double t : b.rule->points) f.layers.push_back(b.first + t);
    blocks.push_back(std::move(f));
  }
  direct.push_back(p);
  // Above p, as below it in the winding turned inside out: layer q there
  // is layer m - 1 - q here.
  plan_far_blocks(m - 1 - p, run_start_above, below, far);
  for (auto q = below.rbegin(); q != below.rend(); ++q) direct.push_back(m - 1 - *q);
  for (const FarBlock& b : far) {
    const std::int32_t last = m - 1 - b.first;  // its outermost layer here
    FieldBlock f{counts[static_cast<std::size_t>(last)], {}, &b.rule->weights};
    for (const double t : b.rule->points) f.layers.push_back(last - t);
    blocks.push_back(std::move(f));
  }
}

// run_start[q]: the first layer of the run of equal counts that holds q.
std::vector<std::int32_t> runs(const std::vector<std::int32_t>& counts) {
  std::vector<std::int32_t> start(counts.size());
  for (std::size_t q = 0; q < counts.size(); ++q) {
    start[q] = q > 0 && counts[q] == counts[q - 1] ? start[q - 1] : static_cast<std::int32_t>(q);
  }
  return start;
}

// The mean square field, far layers in blocks unless `in_full`.
double field_sum(const WoundWinding& w, double pitch, bool in_full) {
  const std::size_t m = w.layer_turns.size();
  const auto radius_at = [&](double j) { return (w.d / 2) + ((j + 0.5) * w.Cu); };
  std::vector<double> radius(m);
  for (std::size_t j = 0; j < m; ++j) radius[j] = radius_at(static_cast<double>(j));
  const std::vector<std::int32_t> run_start = runs(w.layer_turns);
  const std::vector<std::int32_t> run_start_above =
      runs(std::vector<std::int32_t>(w.layer_turns.rbegin(), w.layer_turns.rend()));
  std::vector<std::int32_t> direct;
  std::vector<FieldBlock> blocks;
  double weighted = 0;  // sum r_i h_i^2, h in A/m per A
  double radii = 0;
  for (std::size_t p = 0; p < m; ++p) {
    const std::int32_t np = w.layer_turns[p];
    std::vector<double> hr(static_cast<std::size_t>(np));
    std::vector<double> hz(static_cast<std::size_t>(np));
    // Each turn i's field from a layer of nq turns: the row's sum over
    // j, s = i - j from i - (nq - 1) to i, k from i to i + nq - 1, by the
    // row's running sums.
    const auto add_row = [&](std::int32_t nq, const std::vector<double>& row_r,
                             const std::vector<double>& row_z) {
      const auto count = static_cast<std::size_t>(np + nq - 1);
      std::vector<double> fr(count + 1);
      std::vector<double> fz(count + 1);
      for (std::size_t k = 0; k < count; ++k) {
        fr[k + 1] = fr[k] + row_r[k];
        fz[k + 1] = fz[k] + row_z[k];
      }
      for (std::int32_t i = 0; i < np; ++i) {
        const auto from = static_cast<std::size_t>(i);
        const std::size_t to = from + static_cast<std::size_t>(nq);
        hr[from] += fr[to] - fr[from];
        hz[from] += fz[to] - fz[from];
      }
    };
    if (in_full) {
      direct.resize(m);
      for (std::size_t q = 0; q < m; ++q) direct[q] = static_cast<std::int32_t>(q);
    } else {
      plan_field(w.layer_turns, run_start, run_start_above, static_cast<std::int32_t>(p), direct,
                 blocks);
    }
    for (const std::int32_t q : direct) {
      const std::int32_t nq = w.layer_turns[static_cast<std::size_t>(q)];
      const auto count = static_cast<std::size_t>(np + nq - 1);
      std::vector<double> row_r(count);
      std::vector<double> row_z(count);
      add_field_row(radius[static_cast<std::size_t>(q)], radius[p], np, nq, pitch,
                    static_cast<std::size_t>(q) == p, 1, row_r, row_z);
      add_row(nq, row_r, row_z);
    }
    // The blocks of each count in one row, one pass of running sums.
    for (std::size_t first = 0; first < blocks.size(); ++first) {
      const std::int32_t nq = blocks[first].turns;
      bool done_before = false;
      for (std::size_t b = 0; b < first; ++b) done_before = done_before || blocks[b].turns == nq;
      if (done_before) continue;
      const auto count = static_cast<std::size_t>(np + nq - 1);
      std::vector<double> row_r(count);
      std::vector<double> row_z(count);
      for (std::size_t b = first; b < blocks.size(); ++b) {
        if (blocks[b].turns != nq) continue;
        for (std::size_t k = 0; k < blocks[b].layers.size(); ++k) {
          add_field_row(radius_at(blocks[b].layers[k]), radius[p], np, nq, pitch, false,
                        (*blocks[b].weights)[k], row_r, row_z);
        }
      }
      add_row(nq, row_r, row_z);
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

}  // namespace

double mean_square_field(const WoundWinding& w, double pitch) { return field_sum(w, pitch, false); }

double mean_square_field_in_full(const WoundWinding& w, double pitch) {
  return field_sum(w, pitch, true);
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
