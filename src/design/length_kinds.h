// The bobbin lengths on the grid by the whole turns a layer holds: every
// length that holds as many turns a layer winds the same coil, and the
// shortest of them is the one a design prints.
#pragma once

#include <cstdint>

#include "design/bobbin_grid.h"

namespace aircoil {

class LengthKinds {
 public:
  explicit LengthKinds(float Cu) : Cu_(Cu) {}

  // The whole turns a layer of k tenths holds.
  std::int32_t per_layer(Tenths k) const;

  // The shortest length that holds as many turns a layer as k.
  Tenths first_of_kind(Tenths k) const;

  // The shortest length that holds more turns a layer than k;
  // kLargestTenths + 1 when none on the grid does.
  Tenths next_kind(Tenths k) const;

 private:
  float Cu_;
};

}  // namespace aircoil
