// The turns of a winding as the search lays them: how many on each layer.
#pragma once

#include <cstdint>
#include <vector>

namespace aircoil {

// The turns as the search lays them: side by side at pitch Cu from one end
// of the bobbin, layer j (from 0) at radius d/2 + (j + 1/2) Cu, and a new
// layer after the same turn at which the search begins one (the capacity
// l / Cu, not rounded, in the search's arithmetic).
struct TurnLayout {
  std::vector<std::int32_t> layer_turns;  // turns in each layer, innermost first
};
TurnLayout lay_turns(float l, float Cu, std::int32_t N);

// Where layer j (from 0) ends, as a turn count: the first turn N past
// `last`, the turns of the layers before it, for which the search's test
// (l / Cu) * u < N holds with u = j + 1. At least last + 1: a turn begins
// at most one layer. kNoEnd when no turn up to `limit` ends the layer.
// `guess`, the end the layer would have with as many turns as the one
// before, is checked first: layers hold the same count, or one more or
// less, and then two tests of the search's decide instead of a bisection.
inline constexpr std::int32_t kNoEnd = -1;
std::int32_t layer_end(float l, float Cu, float u, std::int32_t last, std::int32_t limit,
                       std::int32_t guess = 0);

}  // namespace aircoil
