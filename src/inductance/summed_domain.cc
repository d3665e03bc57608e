#include "inductance/summed_domain.h"

#include <cmath>

namespace aircoil {

namespace {

// Layer j's radius as the sum takes it (LayerStack::radius in
// summed_inductance.cc), the same operations on the same doubles.
double radius(double d, double Cu, std::int32_t j) {
  return d / 2 + (static_cast<double>(j) + 0.5) * Cu;
}

}  // namespace

std::int32_t resolved_layers(float d, float Cu, std::int32_t limit) {
  const double D = d;
  const double pitch = Cu;
  double inner = radius(D, pitch, 0);
  for (std::int32_t j = 1; j < limit; ++j) {
    const double outer = radius(D, pitch, j);
    // The subtraction is exact (the radii are within a factor of two of
    // each other), or, beside a thin bobbin, rounded far below the
    // tolerance.
    if (!(std::abs((outer - inner) - pitch) <= kRadialTolerance * pitch)) return j;
    inner = outer;
  }
  return limit < 1 ? 1 : limit;
}

bool summed_is_sound(float d, float Cu, std::size_t layers) {
  if (layers <= 1) return true;
  const auto wanted = static_cast<std::int32_t>(layers);
  return resolved_layers(d, Cu, wanted) >= wanted;
}

}  // namespace aircoil
