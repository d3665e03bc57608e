#include "coil/winding_fast.h"

namespace aircoil {

std::optional<Winding> wind_fast_soft(float /*d*/, float /*l*/, float /*Cu*/, float /*L*/) {
  return std::nullopt;
}

}  // namespace aircoil
