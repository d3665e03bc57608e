// The values of the command line checked before any calculation: each a
// number, inside the float range, and one the coil can have. The dialogue
// reads its values without these checks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "command_line/units.h"
#include "command_line/usage.h"

namespace aircoil {

// A value read from one argument, or the problem with it.
struct CheckedValue {
  float value = 0;
  std::optional<Problem> problem;
};

// What a value must be.
enum class Rule : std::uint8_t {
  not_negative,  // D
  positive,      // L, CU, IND, --copper
  turn_count,    // N: a whole number from 1 to kMaxTurns
};

// The argument read as a number (a decimal comma, a number outside the
// float range and a value against its rule are problems of their own), and
// for the lengths and the inductance their value in metres or henries not
// rounded to zero.
//
// A length or an inductance may carry a unit (command_line/units.h): the
// value is then read in mm or mH, and its rule holds there. An unknown
// unit is a problem of its own.
CheckedValue check_value(std::string_view text, Rule rule, Dimension dimension = Dimension::none);

// "20.5" for "20,5": the text with its one comma a point, when that is a
// number (before any unit: "20.5mm" for "20,5mm"); nothing otherwise.
std::optional<std::string> with_decimal_point(std::string_view text);

}  // namespace aircoil
