// Millimetres to metres, millihenries to henries, as every entry to the
// search converts what the user typed.
#pragma once

#include "extended/extended.h"

namespace aircoil {

// The product with the double 0.001 in extended precision, rounded once on
// the store.
inline float from_milli(float value) {
  Fpu x;
  return x.store(x.mul(value, 0.001));
}

}  // namespace aircoil
