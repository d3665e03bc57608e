#include "command_line/argument_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "command_line/number_argument.h"
#include "command_line/whole_number.h"
#include "formula/milli.h"
#include "formula/winding.h"

namespace aircoil {

std::optional<std::string> with_decimal_point(std::string_view text) {
  if (std::count(text.begin(), text.end(), ',') != 1) return std::nullopt;
  std::string pointed(text);
  std::replace(pointed.begin(), pointed.end(), ',', '.');
  if (!number_argument(split_unit(pointed).number)) return std::nullopt;
  return pointed;
}

CheckedValue check_value(std::string_view text, Rule rule, Dimension dimension) {
  CheckedValue c;
  std::optional<std::string> in_units;
  if (dimension != Dimension::none) {
    in_units = in_program_units(text, dimension);
    if (!in_units) {
      // A unit after something that is no number leaves the number at
      // fault, and so does a single letter that no unit ends in: "20x" is
      // a slip of the keyboard, "20m" or "1uF" a unit this value does not take.
      const UnitSplit split = split_unit(text);
      const bool unit_like =
          split.unit.size() >= 2 || split.unit == "m" || split.unit == "h" || split.unit == "H";
      if (!unit_like || !number_argument(split.number)) {
        c.problem = with_decimal_point(text) ? Problem::decimal_comma : Problem::not_a_number;
      } else {
        switch (dimension) {
          case Dimension::length: c.problem = Problem::unknown_length_unit; break;
          case Dimension::frequency: c.problem = Problem::unknown_frequency_unit; break;
          default: c.problem = Problem::unknown_inductance_unit; break;
        }
      }
      return c;
    }
  }
  const std::optional<NumberArgument> number =
      number_argument_in_range(in_units ? std::string_view(*in_units) : text);
  if (!number) {
    c.problem = with_decimal_point(text) ? Problem::decimal_comma : Problem::not_a_number;
    return c;
  }
  const float value = number->value;
  c.value = value;
  switch (number->range) {
    case FloatRange::too_large: c.problem = Problem::too_large; return c;
    case FloatRange::too_small: c.problem = Problem::too_small; return c;
    case FloatRange::inside: break;
  }
  switch (rule) {
    case Rule::not_negative:
      if (value < 0) c.problem = Problem::negative;
      break;
    case Rule::positive:
      // A length or an inductance the search takes in metres or henries: a
      // value that the conversion rounds to zero is no more usable than 0.
      // A value of no dimension (a resistance) is taken as it is.
      if (value <= 0) {
        c.problem = Problem::not_positive;
      } else if (dimension != Dimension::none && from_milli(value) == 0) {
        c.problem = Problem::too_small;
      }
      break;
    case Rule::turn_count:
      // On the text, not the float: 1.99999999 rounds to 2 as a float, but
      // no one winds 1.99999999 turns.
      if (!(value >= 1 && value <= kMaxTurns && names_whole_number(text))) {
        c.problem = Problem::turn_count;
      }
      break;
  }
  return c;
}

}  // namespace aircoil
