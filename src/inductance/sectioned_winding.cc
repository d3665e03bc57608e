#include "inductance/sectioned_winding.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "inductance/coaxial_rings.h"
#include "inductance/far_pairs.h"
#include "inductance/layer_stack.h"
#include "inductance/turn_layout.h"

namespace aircoil {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// The mutual inductance of a section of n_a turns and
// one of n_b turns `offset` further along the axis.
double across_sections(float d, float ls, float Cu, const WindingLaying& laying, std::int32_t n_a,
                       std::int32_t n_b, double offset) {
  if (n_a <= 0 || n_b <= 0) return 0;
  const WindingGeometry g(d, Cu, laying);
  const std::vector<std::int32_t> a = lay_wound_turns(ls, Cu, laying, n_a).layer_turns;
  const std::vector<std::int32_t> b = lay_wound_turns(ls, Cu, laying, n_b).layer_turns;
  const double pitch = g.pitch();
  std::vector<double> z, m;
  double sum = 0;
  for (std::size_t p = 0; p < a.size(); ++p) {
    for (std::size_t q = 0; q < b.size(); ++q) {
      const std::int32_t n_p = a[p], n_q = b[q];
      const double base = offset + g.axial_offset(static_cast<std::int32_t>(q)) -
                          g.axial_offset(static_cast<std::int32_t>(p));
      const auto count = static_cast<std::size_t>(n_p + n_q - 1);
      z.resize(count);
      m.resize(count);
      for (std::size_t i = 0; i < count; ++i) {
        z[i] = base + (static_cast<double>(i) - (n_p - 1)) * pitch;
      }
      coaxial_mutual_at(g.radius(static_cast<double>(p)), g.radius(static_cast<double>(q)),
                        z.data(), static_cast<int>(count), m.data());
      double row = 0;
      for (std::size_t i = 0; i < count; ++i) {
        const auto s = static_cast<std::int64_t>(i) - (n_p - 1);
        row += static_cast<double>(turn_pairs_at(n_p, n_q, s)) * m[i];
      }
      sum += row;
    }
  }
  return sum;
}

}  // namespace

double sectioned_inductance(float d, float l, float Cu, const WindingLaying& laying, std::int32_t N,
                            double rho) {
  const float ls = section_length(l, laying);
  if (!(ls >= Cu)) return kNotANumber;
  if (N <= 0) return 0;
  const WindingLaying one = one_section(laying);
  const std::int32_t K = laying.sections;
  const std::int32_t big = N / K + 1, small = N / K, r = N % K;
  // The sections' own sums, by count.
  const double own_big = r > 0 ? summed_inductance(d, ls, Cu, one, big, rho) : 0;
  const double own_small = small > 0 ? summed_inductance(d, ls, Cu, one, small, rho) : 0;
  double total = through_memory(r * own_big + (K - r) * own_small);
  // The pairs of sections D apart: both of the first r (big), the first
  // big and the second small, or both small.
  const double spacing = double{ls} + double{laying.section_gap};
  for (std::int32_t D = 1; D < K; ++D) {
    const double offset = D * spacing;
    const std::int32_t bb = std::max(0, r - D);
    const std::int32_t bs = std::max(0, std::min(r - 1, K - 1 - D) - std::max(0, r - D) + 1);
    const std::int32_t ss = std::max(0, K - D - r);
    double pairs = 0;
    if (bb > 0) pairs += bb * across_sections(d, ls, Cu, one, big, big, offset);
    if (bs > 0) pairs += bs * across_sections(d, ls, Cu, one, big, small, offset);
    if (ss > 0) pairs += ss * across_sections(d, ls, Cu, one, small, small, offset);
    total = through_memory(total + 2 * pairs);
  }
  return total;
}

SummedSearch sectioned_search(float d, float l, float Cu, const WindingLaying& laying, float L,
                              double rho) {
  SummedSearch result;
  const auto at = [&](std::int32_t N) { return sectioned_inductance(d, l, Cu, laying, N, rho); };
  // Doubling up to the first count that reaches L, then bisection.
  std::int32_t below = 0;
  std::int32_t reaches = 1;
  double value = at(reaches);
  while (!(value >= L)) {
    if (std::isnan(value)) return SummedSearch{WindingStop::fault};
    if (reaches == kMaxTurns) {
      result.stop = WindingStop::turn_limit;
      result.N = kMaxTurns;
      result.inductance = value;
      return result;
    }
    below = reaches;
    reaches = std::min<std::int32_t>(2 * reaches, kMaxTurns);
    value = at(reaches);
  }
  double reached = value;
  while (reaches - below > 1) {
    const std::int32_t middle = below + (reaches - below) / 2;
    const double v = at(middle);
    if (std::isnan(v)) return SummedSearch{WindingStop::fault};
    if (v >= L) {
      reaches = middle;
      reached = v;
    } else {
      below = middle;
    }
  }
  result.N = static_cast<std::int16_t>(reaches);
  result.inductance = reached;
  return result;
}

}  // namespace aircoil
