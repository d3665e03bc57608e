// A plain implementation of summed_inductance.h: short and careful rather
// than fast. Every sum is of positive terms, in double precision.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "coil/extended.h"
#include "coil/summed_inductance.h"

namespace aircoil {

namespace {

constexpr double kMu0 = 4 * std::numbers::pi * 1e-7;

// Maxwell's mutual inductance of coaxial circles of radii a and b, z apart,
// by the arithmetic-geometric mean (Rosa and Grover 1912; the form without
// subtraction in PHYSICS.md): M = mu0 sqrt(s)/2 K sum 2^n c_n^2, with
// s = (a+b)^2 + z^2, k^2 = 4ab/s and k'^2 = ((a-b)^2 + z^2)/s.
double mutual(double a, double b, double z) {
  const double s = (a + b) * (a + b) + z * z;
  const double k2 = 4 * a * b / s;
  const double kp = std::sqrt(((a - b) * (a - b) + z * z) / s);
  double an = (1 + kp) / 2;
  double bn = std::sqrt(kp);
  double cn = k2 / (2 * (1 + kp));
  double weight = 2;
  double sum = weight * cn * cn;
  for (int n = 0; n < 12 && cn > 1e-18 * an; ++n) {
    const double next = (an + bn) / 2;
    bn = std::sqrt(an * bn);
    cn = cn * cn / (4 * next);
    an = next;
    weight *= 2;
    sum += weight * cn * cn;
  }
  const double K = std::numbers::pi / (2 * an);
  return kMu0 * std::sqrt(s) / 2 * K * sum;
}

// A ring of radius a of round wire of radius rho, uniform current.
double self_inductance(double a, double rho) { return kMu0 * a * (std::log(8 * a / rho) - 1.75); }

// Pairs (i, j), 0 <= i < np, 0 <= j < nq, with j - i = s.
double pair_count(std::int32_t np, std::int32_t nq, std::int32_t s) {
  return std::max(0, std::min(np, nq - s) - std::max(0, -s));
}

// Layers of `turns` at `radii`, all at the same axial pitch from one end.
double layers_sum(const std::vector<double>& radii, const std::vector<std::int32_t>& turns,
                  double pitch, double rho) {
  double sum = 0;
  for (std::size_t p = 0; p < radii.size(); ++p) {
    sum += turns[p] * self_inductance(radii[p], rho);
    for (std::size_t q = p; q < radii.size(); ++q) {
      const std::int32_t np = turns[p];
      const std::int32_t nq = turns[q];
      for (std::int32_t s = 0; s < std::max(np, nq); ++s) {
        if (p == q && s == 0) continue;  // a turn with itself: its own inductance
        // Both orders of every pair: within a layer s and -s are the two
        // orders, between layers each is counted once more for q with p.
        double count = pair_count(np, nq, s) + (s > 0 ? pair_count(np, nq, -s) : 0);
        if (p != q) count *= 2;
        if (count > 0) sum += count * mutual(radii[p], radii[q], s * pitch);
      }
    }
  }
  return sum;
}

// The fewest N in [1, top] with reaches(N), or top + 1; reaches grows with N.
template <class Reaches>
std::int32_t fewest(std::int32_t guess, std::int32_t top, Reaches reaches) {
  std::int32_t lo = 0;        // does not reach
  std::int32_t hi = top + 1;  // reaches, or beyond the search
  const std::int32_t g = std::clamp(guess, 1, top);
  if (reaches(g)) {
    hi = g;
    for (std::int32_t step = 1; hi - step > lo; step *= 2) {
      if (!reaches(hi - step)) {
        lo = hi - step;
        break;
      }
      hi -= step;
    }
  } else {
    lo = g;
    for (std::int32_t step = 1; lo + step < hi; step *= 2) {
      if (reaches(lo + step)) {
        hi = lo + step;
        break;
      }
      lo += step;
    }
  }
  while (hi - lo > 1) {
    const std::int32_t mid = lo + (hi - lo) / 2;
    (reaches(mid) ? hi : lo) = mid;
  }
  return hi;
}

}  // namespace

TurnLayout lay_turns(float l, float Cu, std::int32_t N) {
  Fpu x;
  TurnLayout layout;
  float u = 1;
  std::int32_t in_layer = 0;
  for (std::int32_t n = 1; n <= N; ++n) {
    ++in_layer;
    if (n < N && x.less(x.mul(x.div(l, Cu), u), static_cast<float>(n))) {
      layout.layer_turns.push_back(in_layer);
      in_layer = 0;
      u = x.store(x.add(u, 1.0));
    }
  }
  layout.layer_turns.push_back(in_layer);
  return layout;
}

double summed_inductance(float d, float l, float Cu, std::int32_t N, double rho) {
  const TurnLayout layout = lay_turns(l, Cu, N);
  std::vector<double> radii;
  for (std::size_t j = 0; j < layout.layer_turns.size(); ++j) {
    radii.push_back(double{d} / 2 + (static_cast<double>(j) + 0.5) * Cu);
  }
  return layers_sum(radii, layout.layer_turns, Cu, rho);
}

double spread_inductance(float d, float l, float Cu, std::int32_t N, double rho) {
  return layers_sum({double{d} / 2 + double{Cu} / 2}, {N}, double{l} / N, rho);
}

SummedSearch summed_search(float d, float l, float Cu, float L, double rho) {
  const Winding w = wind(d, l, Cu, L);
  const auto reaches = [&](std::int32_t n) { return summed_inductance(d, l, Cu, n, rho) >= L; };
  const std::int32_t N = fewest(w.N, kMaxTurns, reaches);
  SummedSearch s;
  if (N > kMaxTurns) s.stop = WindingStop::turn_limit;
  s.N = static_cast<std::int16_t>(std::min<std::int32_t>(N, kMaxTurns));
  s.inductance = summed_inductance(d, l, Cu, s.N, rho);
  return s;
}

SummedSearch spread_search(float d, float l, float Cu, float L, double rho) {
  std::int32_t top = 1;
  while (top < kMaxTurns && (top + 1) * double{Cu} <= l) ++top;
  const auto reaches = [&](std::int32_t n) { return spread_inductance(d, l, Cu, n, rho) >= L; };
  const Winding w = wind(d, l, Cu, L);
  const std::int32_t N = fewest(w.N, top, reaches);
  SummedSearch s;
  if (N > top) s.stop = WindingStop::turn_limit;
  s.N = static_cast<std::int16_t>(std::min(N, top));
  s.inductance = spread_inductance(d, l, Cu, s.N, rho);
  return s;
}

}  // namespace aircoil
