// What a calculation asks of the coil at its working frequency: the
// frequency, where one is given, and the former's permittivity.
#pragma once

#include <optional>

namespace aircoil {

struct FrequencyAsk {
  std::optional<float> at;        // Hz: --frequency
  float former_permittivity = 1;  // --former-permittivity: 1, a hollow former
};

}  // namespace aircoil
