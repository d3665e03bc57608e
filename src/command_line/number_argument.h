// One command-line argument read as one number, with the grammar and the
// rounding of the dialogue's number reader.
#pragma once

#include <optional>
#include <string_view>

namespace aircoil {

// The value of `text` when the whole of it is one number as `cin` reads it
// (an optional sign, digits with an optional point, an optional exponent);
// nullopt otherwise. Unlike a typed line, no blank may stand before or after
// it, and nothing may follow it: "20x" and "20,5" are no numbers here.
std::optional<float> number_argument(std::string_view text);

}  // namespace aircoil
