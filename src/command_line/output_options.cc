#include "command_line/output_options.h"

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
