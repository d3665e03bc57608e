#include "inductance/turn_layout.h"

#include <algorithm>
#include <cmath>

#include "extended/extended.h"

namespace aircoil {

std::int32_t layer_end(float l, float Cu, float u, std::int32_t last, std::int32_t limit,
                       std::int32_t guess) {
  // The search's test, operation for operation: the quotient l / Cu in the
  // extended format, never stored, times the layers begun, against the
  // turn count. 0.03 / 0.0005 in single-precision metres is 59.999996, so
  // the first layer of 20 30 0.5 ends after turn 60.
  Fpu x;
  const auto ends_at = [&](std::int32_t N) {
    return x.less(x.mul(x.div(l, Cu), u), static_cast<double>(N));
  };
  // The test holds from some turn on and for every turn after it: find the
  // first by bisection over (last, limit].
  if (last >= limit || !ends_at(limit)) return kNoEnd;
  std::int32_t below = last;  // the test fails here, or it is the start
  std::int32_t at = limit;    // the test holds here
  for (const std::int32_t near : {guess, guess + 1, guess - 1}) {
    if (near <= last || near >= limit) continue;
    if (ends_at(near)) {
      at = std::min(at, near);
    } else {
      below = std::max(below, near);
    }
  }
  while (at - below > 1) {
    const std::int32_t middle = below + (at - below) / 2;
    (ends_at(middle) ? at : below) = middle;
  }
  return at;
}

TurnLayout lay_turns(float l, float Cu, std::int32_t N) {
  TurnLayout layout;
  Fpu x;
  float u = 1;
  std::int32_t last = 0;
  while (last < N) {
    const std::int32_t guess = layout.layer_turns.empty() ? 0 : last + layout.layer_turns.back();
    const std::int32_t end = layer_end(l, Cu, u, last, N, guess);
    if (end == kNoEnd) {
      layout.layer_turns.push_back(N - last);
      break;
    }
    layout.layer_turns.push_back(end - last);
    last = end;
    u = x.store(x.add(u, 1.0));
  }
  return layout;
}

std::int32_t whole_quotient(const ExactDecimal& l, const ExactDecimal& Cu) {
  // A long division, digit by digit: each remainder is below Cu's
  // significand, under 10^18, so ten times it fits a 64-bit word.
  const std::uint64_t divisor = Cu.significand;
  constexpr auto kCap = static_cast<std::uint64_t>(kMaxWholeTurns);
  std::uint64_t q = l.significand / divisor;
  std::uint64_t r = l.significand % divisor;
  std::int64_t shift = static_cast<std::int64_t>(l.exponent) - Cu.exponent;
  for (; shift > 0 && q < kCap; --shift) {
    q = q * 10 + r * 10 / divisor;
    r = r * 10 % divisor;
  }
  // floor(floor(a / b) / 10) is floor(a / (10 b)).
  for (; shift < 0 && q > 0; ++shift) q /= 10;
  return static_cast<std::int32_t>(std::min(q, kCap));
}

std::int32_t whole_turns_that_fit(float l, float Cu, const std::optional<TypedLengths>& typed) {
  if (typed) return whole_quotient(typed->l, typed->Cu);
  // 0.03F / 0.0005F is 59.9999963..., times 1 + 1e-6 it is 60.0000563...:
  // 60 turns. Both floats, as doubles, divide to within half a unit of the
  // double, far inside the tolerance.
  // Each step stored as a double, so that a machine that evaluates doubles
  // wider (i386's x87 unit) floors the same number.
  const volatile double ratio = static_cast<double>(l) / static_cast<double>(Cu);
  const volatile double widened = ratio * (1 + kWholeTurnsTolerance);
  const double whole = std::floor(widened);
  return whole >= kMaxWholeTurns ? kMaxWholeTurns : static_cast<std::int32_t>(whole);
}

std::int32_t wound_layer_turns(float l, float Cu, const std::optional<TypedLengths>& typed) {
  return std::max<std::int32_t>(1, whole_turns_that_fit(l, Cu, typed));
}

TurnLayout lay_wound_turns(float l, float Cu, std::int32_t N,
                           const std::optional<TypedLengths>& typed) {
  TurnLayout layout;
  if (N <= 0) return layout;
  const std::int32_t per_layer = wound_layer_turns(l, Cu, typed);
  layout.layer_turns.assign(static_cast<std::size_t>(N / per_layer), per_layer);
  if (N % per_layer != 0) layout.layer_turns.push_back(N % per_layer);
  return layout;
}

namespace {

// floor(ratio) within kWholeTurnsTolerance, as whole_turns_that_fit has
// it; 0 below 0.
std::int32_t whole_part(double ratio) {
  if (!(ratio > 0)) return 0;
  const volatile double widened = ratio * (1 + kWholeTurnsTolerance);
  const double whole = std::floor(widened);
  return whole >= kMaxWholeTurns ? kMaxWholeTurns : static_cast<std::int32_t>(whole);
}

}  // namespace

std::int32_t laid_layer_turns(float l, float Cu, const WindingLaying& laying, std::int32_t j) {
  if (laying.sections > 1) {
    return laid_layer_turns(section_length(l, laying), Cu, one_section(laying), j);
  }
  if (laying.pitch > Cu) {
    // 30 mm at a pitch of 1.5 mm of 0.5 mm wire: (30 - 0.5) / 1.5 = 19.67,
    // 20 turns, the last one's centre at 0.25 + 19 * 1.5 = 28.75 mm.
    const volatile double room = static_cast<double>(l) - static_cast<double>(Cu);
    const volatile double ratio = room / static_cast<double>(laying.pitch);
    const std::int32_t spaces = whole_part(ratio);
    return spaces >= kMaxWholeTurns ? kMaxWholeTurns : spaces + 1;
  }
  const std::int32_t even = wound_layer_turns(l, Cu);
  if (!laying.orthocyclic || j % 2 == 0) return even;
  // Shifted by Cu/2: 30 mm of 0.5 mm wire holds 60 turns, and 59 shifted
  // (29.5 mm over 0.5 mm); 30.25 mm holds 60 either way.
  const volatile double room = static_cast<double>(l) - 0.5 * static_cast<double>(Cu);
  const volatile double ratio = room / static_cast<double>(Cu);
  return std::max<std::int32_t>(1, std::min(even, whole_part(ratio)));
}

TurnLayout lay_wound_turns(float l, float Cu, const WindingLaying& laying, std::int32_t N,
                           const std::optional<TypedLengths>& typed) {
  if (laying.sections > 1) {
    return lay_wound_turns(section_length(l, laying), Cu, one_section(laying),
                           section_turns(N, laying.sections, 0));
  }
  if (laying.square_touching(Cu) || (!laying.orthocyclic && !(laying.pitch > Cu))) {
    return lay_wound_turns(l, Cu, N, typed);
  }
  TurnLayout layout;
  std::int32_t left = N;
  for (std::int32_t j = 0; left > 0; ++j) {
    const std::int32_t n = std::min(left, laid_layer_turns(l, Cu, laying, j));
    layout.layer_turns.push_back(n);
    left -= n;
  }
  return layout;
}

float section_length(float l, const WindingLaying& laying) {
  const auto K = static_cast<double>(laying.sections);
  const volatile double room = static_cast<double>(l) - (K - 1) * double{laying.section_gap};
  const volatile double each = room / K;
  return static_cast<float>(each);
}

std::int32_t section_turns(std::int32_t N, std::int32_t K, std::int32_t k) {
  return N / K + (k < N % K ? 1 : 0);
}

WindingLaying one_section(WindingLaying laying) {
  laying.sections = 1;
  laying.section_gap = 0;
  return laying;
}

}  // namespace aircoil
