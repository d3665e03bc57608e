/*
 * Gathers the texts of the two frequency options while the command line is scanned, and checks
 * them in a separate step afterwards. A repeated option therefore overwrites its slot, and only
 * its last text is checked.
 */
#include "command_line/frequency_options.h"

#include "command_line/argument_check.h"
#include "command_line/option_value.h"

namespace aircoil {

std::optional<std::string_view>* frequency_option_slot(FrequencyTexts& t, std::string_view arg) {
  const std::string_view name = option_name(arg);
  if (name == "--frequency") return &t.at;
  if (name == "--former-permittivity") return &t.permittivity;
  return nullptr;
}

// The frequency is checked first, so it is the one named when both are wrong. An option not given
// leaves its field of `ask` at the default.
FrequencyReading read_frequency_options(const FrequencyTexts& t) {
  FrequencyReading r;
  const auto fail = [&](Problem problem, std::string_view name, std::string_view text) {
    // Not a number at all says so alone, as for every value.
    r.problem = problem;
    r.name = problem == Problem::not_a_number ? "" : name;
    r.culprit = text;
    // `ask` may already hold a frequency here, so callers must test `problem` first.
    return r;
  };
  if (t.at) {
    const CheckedValue f = check_value(*t.at, Rule::positive, Dimension::frequency);
    if (f.problem) return fail(*f.problem, "--frequency", *t.at);
    r.ask.at = f.value;
  }
  if (t.permittivity) {
    const CheckedValue e = check_value(*t.permittivity, Rule::positive);
    if (e.problem) return fail(*e.problem, "--former-permittivity", *t.permittivity);
    // No material has less than the vacuum's.
    if (e.value < 1) {
      // 0.5 is positive and gets this far, but is refused here; exactly 1 passes.
      return fail(Problem::permittivity_below_one, "--former-permittivity", *t.permittivity);
    }
    r.ask.former_permittivity = e.value;
  }
  return r;
}

}  // namespace aircoil
