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
  std::vector<double> z;
  std::vector<double> m;
  double sum = 0;
  for (std::size_t p = 0; p < a.size(); ++p) {
    for (std::size_t q = 0; q < b.size(); ++q) {
      const std::int32_t n_p = a[p];
      const std::int32_t n_q = b[q];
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

// The last of n_turns turns of one section against the n_other turns of
// another `offset` further along: the first section's last turn where
// `first` holds, against the second; else the second's, against the
// first.
double last_turn_against(float d, float ls, float Cu, const WindingLaying& laying,
                         std::int32_t n_first, std::int32_t n_second, double offset, bool first) {
  const std::int32_t n_turns = first ? n_first : n_second;
  const std::int32_t n_other = first ? n_second : n_first;
  if (n_turns <= 0 || n_other <= 0) return 0;
  const WindingGeometry g(d, Cu, laying);
  const std::vector<std::int32_t> mine = lay_wound_turns(ls, Cu, laying, n_turns).layer_turns;
  const std::vector<std::int32_t> other = lay_wound_turns(ls, Cu, laying, n_other).layer_turns;
  const double pitch = g.pitch();
  const auto p = static_cast<std::int32_t>(mine.size() - 1);
  const double a = g.radius(static_cast<double>(p));
  // Along the axis from the first section's start; the second's turns
  // `offset` further.
  const double z_turn =
      (first ? 0 : offset) + g.axial_offset(p) + static_cast<double>(mine.back() - 1) * pitch;
  std::vector<double> z;
  std::vector<double> m;
  double sum = 0;
  for (std::size_t q = 0; q < other.size(); ++q) {
    const auto n_q = static_cast<std::size_t>(other[q]);
    const double start = (first ? offset : 0) + g.axial_offset(static_cast<std::int32_t>(q));
    z.resize(n_q);
    m.resize(n_q);
    // The other section lies wholly on one side: the distances grow away
    // from the turn, listed nearest first.
    for (std::size_t i = 0; i < n_q; ++i) {
      const double along = start + static_cast<double>(first ? i : n_q - 1 - i) * pitch;
      z[i] = first ? along - z_turn : z_turn - along;
    }
    coaxial_mutual_at(a, g.radius(static_cast<double>(q)), z.data(), static_cast<int>(n_q),
                      m.data());
    double row = 0;
    for (std::size_t i = 0; i < n_q; ++i) row += m[i];
    sum += row;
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
  const std::int32_t big = N / K + 1;
  const std::int32_t small = N / K;
  const std::int32_t r = N % K;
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
    // The small sections' pair in full; a big section against a small one
    // adds the big one's last turn against the small one, and two big ones
    // the second's last turn against the first: each a row of one turn.
    const double small_small = across_sections(d, ls, Cu, one, small, small, offset);
    double big_small = 0;
    double big_big = 0;
    if (bb > 0 || bs > 0) {
      big_small = small_small + last_turn_against(d, ls, Cu, one, big, small, offset, true);
    }
    if (bb > 0) big_big = big_small + last_turn_against(d, ls, Cu, one, big, big, offset, false);
    double pairs = 0;
    if (bb > 0) pairs += bb * big_big;
    if (bs > 0) pairs += bs * big_small;
    if (ss > 0) pairs += ss * small_small;
    total = through_memory(total + 2 * pairs);
  }
  return total;
}

namespace {

// r^(1/3) for r > 0 by Newton's method, of + - * / alone.
double cube_root(double r) {
  double x = r > 1 ? r : 1;
  for (int k = 0; k < 200; ++k) {
    const double next = (2 * x + r / (x * x)) / 3;
    if (!(next < x)) break;
    x = next;
  }
  return x;
}

}  // namespace

SummedSearch sectioned_search(float d, float l, float Cu, const WindingLaying& laying, float L,
                              double rho) {
  const auto at = [&](std::int32_t N) { return sectioned_inductance(d, l, Cu, laying, N, rho); };
  // The answer is the fewest N with at(N) >= L, whichever counts are tried
  // on the way: a bracket lo < N <= hi (at(lo) < L <= at(hi)) is narrowed
  // until it holds one count. A deep sectioned sum takes a good share of a
  // second, so the counts tried are few: first the turns that the same
  // laying reaches on the whole length in one piece (a fast search; the
  // answer is near it), then that count times the cube root of L over its
  // sum (on a bobbin of fixed length a deep coil's inductance grows about
  // as N^3, a single layer's as N^2), then where the line through the
  // bracket's ends reaches L, the end kept twice counted at half its
  // distance from L (the Illinois rule), and bisection where that does not
  // halve the bracket.
  std::int32_t lo = 0;
  std::int32_t hi = kMaxTurns + 1;
  double at_lo = 0;
  double at_hi = 0;
  int kept = 0;  // > 0: hi kept, < 0: lo kept, the steps in a row
  const auto tried = [&](std::int32_t N) {
    const double v = at(N);
    if (std::isnan(v)) return false;
    if (v >= L) {
      hi = N;
      at_hi = v;
      kept = kept < 0 ? kept - 1 : -1;
    } else {
      lo = N;
      at_lo = v;
      kept = kept > 0 ? kept + 1 : 1;
    }
    return true;
  };
  const SummedSearch whole = summed_search(d, l, Cu, one_section(laying), L, rho);
  const std::int32_t first = std::clamp<std::int32_t>(whole.N, 1, kMaxTurns);
  if (!tried(first)) return SummedSearch{WindingStop::fault};
  const double v = hi == first ? at_hi : at_lo;
  const double guess = std::floor(first * cube_root(static_cast<double>(L) / v) + 0.5);
  if (guess > lo && guess < hi && guess <= kMaxTurns) {
    if (!tried(static_cast<std::int32_t>(guess))) return SummedSearch{WindingStop::fault};
  }
  while (hi - lo > 1) {
    if (lo == kMaxTurns) {
      SummedSearch limit{WindingStop::turn_limit};
      limit.N = kMaxTurns;
      limit.inductance = at_lo;
      return limit;
    }
    std::int32_t n = 0;
    if (hi > kMaxTurns) {
      // No count reaches L yet: a quarter more at a time.
      n = std::min<std::int32_t>(kMaxTurns, lo + std::max(1, lo / 4));
    } else {
      const double target = static_cast<double>(L);
      double below = target - at_lo;
      double above = at_hi - target;
      if (kept >= 2) below /= 2;
      if (kept <= -2) above /= 2;
      const double toward = lo + (hi - lo) * below / (below + above);
      n = static_cast<std::int32_t>(std::clamp(std::ceil(toward), lo + 1.0, hi - 1.0));
      if (kept >= 3 || kept <= -3) n = lo + (hi - lo) / 2;
    }
    if (!tried(n)) return SummedSearch{WindingStop::fault};
  }
  SummedSearch result;
  result.N = static_cast<std::int16_t>(hi);
  result.inductance = at_hi;
  return result;
}

}  // namespace aircoil
