#include "command_line/output_options.h"

#include "command_line/number_argument.h"
#include "wire/copper.h"

namespace aircoil {

namespace {

// The value of `name` at args[i], given as "NAME VALUE" or "NAME=VALUE";
// an option after it is no value of it.
OutputOption value_of(std::span<const std::string_view> args, std::size_t i,
                      std::string_view name) {
  OutputOption o;
  const std::string_view arg = args[i];
  if (arg == name) {
    o.matched = true;
    const bool missing =
        i + 1 == args.size() || (args[i + 1].starts_with("--") && args[i + 1].size() > 2);
    if (missing) {
      o.problem = Problem::missing_value;
      o.culprit = arg;
      return o;
    }
    o.taken = 2;
    o.culprit = args[i + 1];
  } else if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    o.matched = true;
    o.taken = 1;
    o.culprit = arg.substr(name.size() + 1);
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
