#include "design/single_layer_turns.h"

#include <cstddef>
#include <vector>

#include "formula/winding.h"
#include "inductance/coaxial_rings.h"
#include "inductance/winding_geometry.h"

namespace aircoil {

namespace {

// The filament sum turn by turn: L_n for n = 1, 2, ..., handed to `step`
// until it returns false or n reaches `most`.
template <typename Step>
void filament_sums(float d, const DesignWire& wire, std::int32_t most, Step step) {
  const WindingGeometry g(d, wire.Cu, wire.laying);
  const double r = g.radius(0);
  const double self = ring_self_inductance(r, double{wire.copper} / 2);
  constexpr int kChunk = 256;
  std::vector<double> mutual;  // M(j) at j - 1, a chunk at a time
  double couplings = 0;        // sum of M(j) over the distances j < n
  double sum = 0;
  for (std::int32_t n = 1; n <= most; ++n) {
    if (n >= 2) {
      const auto j = static_cast<std::size_t>(n - 1);
      if (j > mutual.size()) {
        const std::size_t known = mutual.size();
        mutual.resize(known + kChunk);
        coaxial_mutual_row(r, r, g.pitch(), static_cast<int>(known) + 1, kChunk,
                           mutual.data() + known);
      }
      couplings += mutual[j - 1];
    }
    sum += self + (2 * couplings);
    if (!step(n, sum)) return;
  }
}

}  // namespace

TurnBounds single_layer_turns(float d, const DesignWire& wire, float L) {
  TurnBounds t{kMaxTurns + 1, kMaxTurns + 1};
  const double target = L;
  filament_sums(d, wire, kMaxTurns, [&](std::int32_t n, double sum) {
    if (t.least > kMaxTurns && sum * (1 + kSingleLayerTolerance) >= target) t.least = n;
    if (sum * (1 - kSingleLayerTolerance) >= target) {
      t.most = n;
      t.inductance = sum;
      return false;
    }
    return true;
  });
  return t;
}

double single_layer_inductance_above(float d, const DesignWire& wire, std::int32_t n) {
  double last = 0;
  filament_sums(d, wire, n, [&](std::int32_t, double sum) {
    last = sum;
    return true;
  });
  return last * (1 + kSingleLayerTolerance);
}

}  // namespace aircoil
