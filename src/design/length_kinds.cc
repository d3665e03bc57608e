/*
 * Finds where the turns a layer holds change by estimating the length from the pitch, then
 * stepping by tenths until per_layer itself agrees, so rounding in the estimate cannot shift the
 * answer.
 */
#include "design/length_kinds.h"

#include <algorithm>

#include "inductance/turn_layout.h"

namespace aircoil {

std::int32_t LengthKinds::per_layer(Tenths k) const {
  return wound_layer_turns(tenths_metres(k), Cu_);
}

Tenths LengthKinds::first_of_kind(Tenths k) const {
  const std::int32_t n = per_layer(k);
  const Tenths least = tenths_at_least(Cu_);
  if (k <= least) return k;
  // Starts a hair low, never above k, whose count is known: 5 turns at 0.5 mm start from 25
  // tenths.
  Tenths guess =
      std::clamp(tenths_at_least(static_cast<float>(n * double{Cu_} * (1 - 2e-6))), least, k);
  while (guess < k && per_layer(guess) < n) ++guess;
  while (guess > least && per_layer(guess - 1) == n) --guess;
  return guess;
}

Tenths LengthKinds::next_kind(Tenths k) const {
  const std::int32_t n = per_layer(k);
  const double metres = (n + 1.0) * double{Cu_} * (1 - 2e-6);
  // Rounding may still fit another turn at the grid's end, so the largest length is asked
  // directly.
  if (metres > double{tenths_metres(kLargestTenths)}) {
    return per_layer(kLargestTenths) > n ? first_of_kind(kLargestTenths) : kLargestTenths + 1;
  }
  Tenths guess = std::max(k + 1, tenths_at_least(static_cast<float>(metres)));
  while (guess > k + 1 && per_layer(guess - 1) > n) --guess;
  while (guess <= kLargestTenths && per_layer(guess) <= n) ++guess;
  return guess;
}

}  // namespace aircoil
