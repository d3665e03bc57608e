// The search without a check at every operation. Conditions are rare and
// end the program, so a search first runs with none of the checks of
// BasicFpu; only when that run cannot vouch for its result does the checked
// search run again from the start, to name the first condition in the
// order of evaluation.
#pragma once

#include <optional>

#include "formula/winding.h"

namespace aircoil {

// Each gives the result of wind_in<X> for its implementation X of the
// extended format, bit for bit, or nothing when the checked search must
// decide (a condition may have arisen, or an operand was not a finite
// nonzero number). Neither ever gives a fault of its own.
std::optional<Winding> wind_fast_x87(float d, float l, float Cu, float L);
std::optional<Winding> wind_fast_soft(float d, float l, float Cu, float L);

}  // namespace aircoil
