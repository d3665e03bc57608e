// One command-line argument read as one number, with the grammar and the
// rounding of the dialogue's number reader.
#pragma once

#include <optional>
#include <string_view>

#include "console/decimal_number.h"

namespace aircoil {

// The value of `text` when the whole of it is one number as `cin` reads it
// (an optional sign, digits with an optional point, an optional exponent);
// nullopt otherwise. Unlike a typed line, no blank may stand before or after
// it, and nothing may follow it: "20x" and "20,5" are no numbers here.
std::optional<float> number_argument(std::string_view text);

// The same, and where the number lies against the float range: the value
// of one outside it is the largest float or zero, not the number.
struct NumberArgument {
  float value = 0;
  FloatRange range = FloatRange::inside;
};
std::optional<NumberArgument> number_argument_in_range(std::string_view text);

}  // namespace aircoil
