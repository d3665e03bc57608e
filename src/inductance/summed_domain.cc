#include "inductance/summed_domain.h"

#include <cfloat>
#include <cmath>

#include "inductance/winding_geometry.h"

namespace aircoil {

namespace {

// Layer j's radius as the sum takes it (inductance/winding_geometry.h),
// rounded to a double as the sum's radii are when they are stored or
// passed. Where doubles are evaluated wider (FLT_EVAL_METHOD 2: i386's x87
// unit), a value in a register would keep the bits that the double loses:
// through memory.
double radius(const WindingGeometry& geometry, std::int32_t j) {
#if FLT_EVAL_METHOD != 0
  const volatile double in_memory = geometry.radius(static_cast<double>(j));
  return in_memory;
#else
  return geometry.radius(static_cast<double>(j));
#endif
}

}  // namespace

std::int32_t resolved_layers(float d, float Cu, std::int32_t limit) {
  const WindingGeometry geometry(d, Cu);
  const double pitch = geometry.pitch();
  double inner = radius(geometry, 0);
  for (std::int32_t j = 1; j < limit; ++j) {
    const double outer = radius(geometry, j);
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
