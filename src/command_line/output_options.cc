#include "command_line/output_options.h"

#include "command_line/number_argument.h"
#include "command_line/option_value.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

// The value of `name` at args[i], given as "NAME VALUE" or "NAME=VALUE";
// an option after it is no value of it, but "-x" and "--" are.
OutputOption value_of(std::span<const std::string_view> args, std::size_t i,
                      std::string_view name) {
  OutputOption o;
  if (option_name(args[i]) != name) return o;
  o.matched = true;
  const OptionValue v = option_value(args, i, NextValue::not_long_option);
  o.taken = v.taken;
  o.culprit = v.text;
  if (v.taken == 0) {
    o.problem = Problem::missing_value;
    return o;
  }
  o.name = name;
  return o;
}

}  // namespace

OutputOption read_output_option(std::span<const std::string_view> args, std::size_t i,
                                AnswerOptions& options) {
  if (OutputOption t = value_of(args, i, "--temperature"); t.matched) {
    if (t.problem) return t;
    const std::optional<NumberArgument> n = number_argument_in_range(t.culprit);
    if (!n || n->range != FloatRange::inside) {
      t.problem = Problem::not_a_number;
      t.name = {};
    } else if (!(n->value > static_cast<float>(kCopperZeroResistance) &&
                 n->value < static_cast<float>(kCopperFreezingPoint))) {
      // Against the floats nearest the bounds, as the value is one:
      // 1084.62 typed is refused.
      t.problem = Problem::temperature_range;
    } else {
      options.temperature = n->value;
      options.temperature_asked = true;
    }
    return t;
  }
  OutputOption o = value_of(args, i, "--units");
  if (!o.matched || o.problem) return o;
  if (o.culprit == "metric") {
    options.units = UnitSystem::metric;
  } else if (o.culprit == "imperial") {
    options.units = UnitSystem::imperial;
  } else {
    o.problem = Problem::unknown_units;
  }
  return o;
}

}  // namespace aircoil
