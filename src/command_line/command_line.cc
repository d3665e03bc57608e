#include "command_line/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command_line/argument_check.h"
#include "command_line/batch.h"
#include "command_line/frequency_options.h"
#include "command_line/language_option.h"
#include "command_line/number_argument.h"
#include "command_line/option_value.h"
#include "command_line/output_options.h"
#include "command_line/typed_lengths.h"
#include "command_line/winding_options.h"
#include "console/charset.h"
#include "console/float_chars.h"
#include "console/posix_io.h"
#include "console/standard_streams.h"
#include "design/bobbin_grid.h"
#include "runtime/exit_status.h"
#include "runtime/fp_environment.h"
#include "runtime/program_end.h"
#include "runtime/standard_descriptors.h"
#include "runtime/write_error.h"
#include "wire/wire_text.h"

namespace aircoil {

namespace {

// An answer on standard output, status 0.
Answer result(std::string out) {
  Answer a;
  a.out = std::move(out);
  return a;
}

// The culprit is quoted as it came, already in the command line's
// encoding; only the program's own words are converted.
Answer wrong_command_line(const CommandLine& c, Charset charset, Language language) {
  std::string line = "aircoil: ";
  line += c.name;
  line += encode_lines(problem_text(c.problem, language), charset);
  if (c.problem == Problem::argument_count || c.problem == Problem::turns_argument_count ||
      c.problem == Problem::design_argument_count) {
    line += std::to_string(c.count);
  } else {
    line += "'";
    line += c.culprit;
    line += "'";
  }
  if (c.problem == Problem::decimal_comma) {
    line += encode_lines(decimal_point_hint(language), charset);
    line += "'";
    line += with_decimal_point(c.culprit).value_or("");
    line += "'";
  }
  line += '\n';
  line += encode_lines(try_help_line(language), charset);
  line += '\n';
  Answer a;
  a.err = std::move(line);
  a.status = kExitUsage;
  return a;
}

// Every write of the command line goes through here. A failure is not
// lost: write_all records it, and the end (finish_output) reports it.
void write_to(int fd, const std::string& bytes) {
  (void)write_all(::write, fd, bytes.data(), bytes.size());
}

Problem wire_problem(WireProblem problem) {
  switch (problem) {
    case WireProblem::no_such_gauge: return Problem::no_such_gauge;
    case WireProblem::no_such_size: return Problem::no_such_wire_size;
    case WireProblem::wrong_enamel: return Problem::wrong_enamel;
    case WireProblem::number_after_system: return Problem::number_after_system;
    case WireProblem::size_with_unit: return Problem::size_with_unit;
    case WireProblem::no_overall_diameter: return Problem::no_overall_diameter;
  }
  return Problem::no_such_gauge;
}

// `name`: the value's, where the problem is its rule.
CommandLine wrong(CommandLine c, Problem problem, std::string_view culprit,
                  std::string_view name = {}) {
  c.request = Request::wrong;
  c.problem = problem;
  c.culprit = culprit;
  c.name = name;
  return c;
}

// The value of `text` under `rule` into `value`, or false with the problem
// named in `c`.
bool read_value(CommandLine& c, std::string_view text, std::string_view name, Rule rule,
                Dimension dimension, float& value) {
  const CheckedValue checked = check_value(text, rule, dimension);
  if (checked.problem) {
    // Not a number at all says so alone, as it always has.
    c = wrong(c, *checked.problem, text, *checked.problem == Problem::not_a_number ? "" : name);
    return false;
  }
  value = checked.value;
  return true;
}

// The texts of --design's options, and the first of them given.
struct DesignTexts {
  std::optional<std::string_view> wire, inner, length, max_ohm, family, layers;
  std::string_view first;
};

// Where the value of `arg` goes when it is one of --design's options, with
// its value after it or after "=".
std::optional<std::string_view>* design_option_slot(DesignTexts& t, std::string_view arg) {
  const std::string_view name = option_name(arg);
  if (name == "--wire") return &t.wire;
  if (name == "--inner") return &t.inner;
  if (name == "--length") return &t.length;
  if (name == "--max-ohm") return &t.max_ohm;
  if (name == "--family") return &t.family;
  if (name == "--layers") return &t.layers;
  return nullptr;
}

// --design IND with its options, after the options were gathered.
CommandLine parse_design(CommandLine c, const std::vector<std::string_view>& values,
                         std::optional<std::string_view> copper, const DesignTexts& t,
                         const WindingTexts& winding, const FrequencyTexts& frequency) {
  c.count = values.size();
  if (values.size() != 1) return wrong(c, Problem::design_argument_count, {});
  DesignAsk& a = c.design;
  if (!read_value(c, values[0], "IND", Rule::positive, Dimension::inductance, a.L)) return c;
  if (t.wire) {
    if (const std::optional<WireReading> named = read_wire(*t.wire)) {
      if (named->problem) return wrong(c, wire_problem(*named->problem), *t.wire, "--wire");
      a.wire = named->wire;
      // Without --family, the thinnest wire that would do is named in the
      // given wire's own gauge.
      if (a.wire->system == GaugeSystem::awg) a.family = WireFamily::awg_heavy;
      if (a.wire->system == GaugeSystem::swg) a.family = WireFamily::swg_grade_2;
    } else {
      float diameter = 0;
      if (!read_value(c, *t.wire, "--wire", Rule::positive, Dimension::length, diameter)) {
        return c;
      }
      a.wire = wire_of_diameter(diameter);
    }
  }
  struct Option {
    const std::optional<std::string_view>& text;
    std::string_view name;
    Rule rule;
    Dimension dimension;
    std::optional<float>& value;
  };
  const std::array<Option, 3> options{
      Option{t.inner, "--inner", Rule::not_negative, Dimension::length, a.inner},
      Option{t.length, "--length", Rule::positive, Dimension::length, a.length},
      Option{t.max_ohm, "--max-ohm", Rule::positive, Dimension::none, a.max_ohm}};
  for (const Option& o : options) {
    if (!o.text) continue;
    float value = 0;
    if (!read_value(c, *o.text, o.name, o.rule, o.dimension, value)) return c;
    // --inner -0 is a bobbin without a hole, 0 mm, not "-0 mm".
    if (value == 0) value = 0;
    o.value = value;
  }
  // At a frequency the family alone is enough: the coil of highest Q over
  // its wires.
  const bool at_frequency = frequency.at.has_value();
  if (!a.wire && !a.max_ohm && !(at_frequency && t.family)) {
    return wrong(c, Problem::design_needs_wire, "--design");
  }
  if (t.family) {
    if (!a.max_ohm && !at_frequency) return wrong(c, Problem::max_ohm_only, "--family");
    // In either case, as the gauges are read.
    std::string name(*t.family);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (name == "iec") {
      a.family = WireFamily::iec_grade_2;
    } else if (name == "awg") {
      a.family = WireFamily::awg_heavy;
    } else if (name == "swg") {
      a.family = WireFamily::swg_grade_2;
    } else {
      return wrong(c, Problem::unknown_family, *t.family, "--family");
    }
  }
  if (t.layers) {
    // One layer is a restriction; more are what a design chooses anyway.
    if (*t.layers != "1") return wrong(c, Problem::layers_one, *t.layers, "--layers");
    a.one_layer = true;
  }
  if (a.wire && a.length && a.wire->pitch > *a.length) {
    return wrong(c, Problem::wire_longer_than_bobbin, *t.wire, "--wire");
  }
  // A dimension the design chooses lies on its grid of bobbins, and the
  // wire must fit one of them.
  if (a.wire && !(a.inner && a.length) && !(a.wire->pitch <= tenths_millimetres(kLargestTenths))) {
    return wrong(c, Problem::wire_beyond_grid, *t.wire, "--wire");
  }
  if (copper) {
    if (!a.wire) return wrong(c, Problem::copper_needs_wire, "--copper");
    if (a.wire->system != GaugeSystem::diameter) {
      return wrong(c, Problem::copper_with_gauge, *copper, "--copper");
    }
    float bare = 0;
    if (!read_value(c, *copper, "--copper", Rule::positive, Dimension::length, bare)) return c;
    if (bare > a.wire->pitch) return wrong(c, Problem::copper_too_thick, *copper, "--copper");
    a.wire->copper = bare;
  }
  // How it is wound, but in sections: a design's bobbin is one piece.
  if (winding.sections || winding.gap) {
    return wrong(c, Problem::sections_not_in_design,
                 winding.sections ? *winding.sections : *winding.gap,
                 winding.sections ? "--sections" : "--section-gap");
  }
  const float longest = std::numeric_limits<float>::max();
  if (const auto problem =
          read_winding_options(winding, longest, a.wire ? a.wire->pitch : 0.0F, a.winding)) {
    return wrong(c, problem->problem, problem->culprit, problem->name);
  }
  const FrequencyReading f = read_frequency_options(frequency);
  if (f.problem) return wrong(c, *f.problem, f.culprit, f.name);
  a.frequency = f.ask;
  c.request = Request::design;
  return c;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
  CommandLine c;
  if (args.empty()) return c;
  std::vector<std::string_view> values;
  std::optional<std::string_view> copper;
  std::string_view copper_option;               // "--copper", where given
  std::string_view output_option;               // the first of --units and --temperature
  std::optional<std::string_view> exclusive;    // the second of --report and --turns
  std::optional<std::string_view> with_design;  // --report or --turns beside --design
  bool design = false;
  DesignTexts design_texts;
  FrequencyTexts frequency_texts;
  WindingTexts winding_texts;
  Request mode = Request::calculate;
  bool options_end = false;
  std::size_t i = 0;
  // The value of the option at args[i] into `slot`, and `i` onto the last
  // argument it takes; false where it has none.
  const auto take = [&](std::optional<std::string_view>& slot, NextValue next) {
    const OptionValue v = option_value(args, i, next);
    if (v.taken == 0) return false;
    slot = v.text;
    i += v.taken - 1;
    return true;
  };
  for (; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_end || !is_option(arg)) {
      values.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help" || arg == "-h") {
      c.request = Request::help;
      if (const std::optional<Language> lang = language_among(args)) c.language = lang;
      return c;
    } else if (arg == "--version") {
      c.request = Request::version;
      return c;
    } else if (const LanguageOption lang = read_language_option(args, i); lang.matched) {
      if (lang.taken == 0) return wrong(c, Problem::missing_value, arg);
      if (!lang.language) return wrong(c, Problem::unknown_language, lang.culprit, "--lang");
      c.language = lang.language;
      i += lang.taken - 1;
    } else if (const OutputOption o = read_output_option(args, i, c.options); o.matched) {
      if (o.problem == Problem::missing_value) return wrong(c, *o.problem, o.culprit);
      if (o.problem) return wrong(c, *o.problem, o.culprit, o.name);
      if (output_option.empty()) output_option = arg.substr(0, arg.find('='));
      i += o.taken - 1;
    } else if (arg == "--design") {
      design = true;
    } else if (auto* slot = design_option_slot(design_texts, arg)) {
      // An option after it is no value of it: "--inner --json" lacks one.
      if (!take(*slot, NextValue::not_option)) return wrong(c, Problem::missing_value, arg);
      design_texts.first = design_texts.first.empty() ? arg : design_texts.first;
    } else if (auto* at = frequency_option_slot(frequency_texts, arg)) {
      if (!take(*at, NextValue::any)) return wrong(c, Problem::missing_value, arg);
      if (frequency_texts.first.empty()) frequency_texts.first = arg;
    } else if (auto* winding_slot = winding_option_slot(winding_texts, arg)) {
      if (!take(*winding_slot, NextValue::any)) return wrong(c, Problem::missing_value, arg);
      winding_texts.first = winding_texts.first.empty() ? arg : winding_texts.first;
    } else if (arg == "--report" || arg == "--turns") {
      if (!with_design) with_design = arg;
      const Request asked = arg == "--report" ? Request::report : Request::turns;
      if (mode != Request::calculate && mode != asked && !exclusive) exclusive = arg;
      mode = asked;
    } else if (arg == "--json") {
      c.json = true;
    } else if (option_name(arg) == "--copper") {
      // An option after it is no value of it, and each value is checked as
      // it is read: a later --copper must not hide an earlier one's fault.
      if (!take(copper, NextValue::not_option)) return wrong(c, Problem::missing_value, arg);
      float bare = 0;
      if (!read_value(c, *copper, "--copper", Rule::positive, Dimension::length, bare)) return c;
      copper_option = option_name(arg);
    } else {
      return wrong(c, Problem::unknown_option, arg);
    }
  }
  if (design && with_design) return wrong(c, Problem::design_exclusive, *with_design);
  if (exclusive) return wrong(c, Problem::exclusive_options, *exclusive);
  if (!frequency_texts.first.empty() && !design && mode == Request::calculate) {
    return wrong(c, Problem::frequency_only, frequency_texts.first);
  }
  if (!winding_texts.first.empty() && !design && mode == Request::calculate) {
    return wrong(c, Problem::winding_needs_report, winding_texts.first);
  }
  if (design) {
    c = parse_design(c, values, copper, design_texts, winding_texts, frequency_texts);
    // An imperial winder's wire is AWG, unless a family or a gauge is named.
    const bool gauge = c.design.wire && c.design.wire->system != GaugeSystem::diameter;
    if (c.options.units == UnitSystem::imperial && !design_texts.family && !gauge) {
      c.design.family = WireFamily::awg_heavy;
    }
    return c;
  }
  if (!design_texts.first.empty()) {
    return wrong(c, Problem::design_only, design_texts.first);
  }

  c.count = values.size();
  const bool by_turns = mode == Request::turns;
  if (values.size() != c.values.size()) {
    return wrong(c, by_turns ? Problem::turns_argument_count : Problem::argument_count, {});
  }
  // The values' names and rules in the order they are given.
  struct Slot {
    std::string_view name;
    Rule rule;
    Dimension dimension;
    float* value;
  };
  constexpr Dimension kLength = Dimension::length;
  float n = 0;
  const std::array<Slot, 4> slots =
      by_turns
          ? std::array<Slot, 4>{Slot{"N", Rule::turn_count, Dimension::none, &n},
                                Slot{"D", Rule::not_negative, kLength, c.values.data()},
                                Slot{"L", Rule::positive, kLength, &c.values[1]},
                                Slot{"CU", Rule::positive, kLength, &c.values[2]}}
          : std::array<Slot, 4>{Slot{"D", Rule::not_negative, kLength, c.values.data()},
                                Slot{"L", Rule::positive, kLength, &c.values[1]},
                                Slot{"CU", Rule::positive, kLength, &c.values[2]},
                                Slot{"IND", Rule::positive, Dimension::inductance, &c.values[3]}};
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots.at(i);
    if (slot.value == &c.values[2]) {
      // A gauge or a nominal size names the wire, its pitch and its copper.
      if (const std::optional<WireReading> named = read_wire(values[i])) {
        if (named->problem) return wrong(c, wire_problem(*named->problem), values[i], "CU");
        c.wire = named->wire;
        c.values[2] = named->wire.pitch;
        continue;
      }
    }
    if (!read_value(c, values[i], slot.name, slot.rule, slot.dimension, *slot.value)) return c;
  }
  const std::string_view l_text = values[by_turns ? 2 : 1];
  const std::string_view Cu_text = values[by_turns ? 3 : 2];
  // A named wire's pitch is its table's decimal, as the report writes it.
  const std::string pitch_text = c.wire ? shortest_text(c.wire->pitch) : std::string();
  c.typed = typed_lengths(l_text, c.wire ? std::string_view(pitch_text) : Cu_text);
  // The wire must fit the bobbin: a turn no wider than the layer.
  if (c.values[2] > c.values[1]) {
    return wrong(c, Problem::wire_too_thick, values[by_turns ? 3 : 2], "CU");
  }
  // The two result lines have no copper to take, and no figure in units
  // or at a temperature.
  if (copper && mode == Request::calculate) {
    return wrong(c, Problem::not_for_the_plain_form, copper_option);
  }
  if (!output_option.empty() && mode == Request::calculate) {
    return wrong(c, Problem::not_for_the_plain_form, output_option);
  }
  if (copper) {
    if (c.wire) return wrong(c, Problem::copper_with_gauge, *copper, "--copper");
    float bare = 0;
    if (!read_value(c, *copper, "--copper", Rule::positive, kLength, bare)) return c;
    if (bare > c.values[2]) {
      return wrong(c, Problem::copper_too_thick, *copper, "--copper");
    }
    c.copper = bare;
  }
  const FrequencyReading frequency = read_frequency_options(frequency_texts);
  if (frequency.problem) return wrong(c, *frequency.problem, frequency.culprit, frequency.name);
  c.frequency = frequency.ask;
  if (const auto problem =
          read_winding_options(winding_texts, c.values[1], c.values[2], c.winding)) {
    return wrong(c, problem->problem, problem->culprit, problem->name);
  }
  c.N = static_cast<std::int16_t>(n);
  c.request = mode;
  return c;
}

DescribedCoil described_coil(const CommandLine& c) {
  DescribedCoil coil;
  switch (c.request) {
    case Request::report: coil.form = Form::report; break;
    case Request::turns: coil.form = Form::turns; break;
    case Request::design: coil.form = Form::design; break;
    default: coil.form = Form::plain; break;
  }
  coil.values = c.values;
  coil.N = c.N;
  coil.copper = c.copper;
  coil.wire = c.wire;
  coil.design = c.design;
  coil.frequency = c.frequency;
  coil.winding = c.winding;
  coil.json = c.json;
  coil.typed = c.typed;
  coil.options = c.options;
  return coil;
}

Answer answer_command_line(const CommandLine& c, Charset charset, Language locale_language) {
  const Language language = c.language.value_or(locale_language);
  switch (c.request) {
    case Request::help: return result(encode_lines(help_text(language), charset));
    case Request::version: return result(encode_lines(version_text(), charset));
    case Request::calculate:
    case Request::report:
    case Request::turns:
    case Request::design: return answer_coil(described_coil(c), charset, language);
    case Request::wrong: return wrong_command_line(c, charset, language);
    case Request::dialogue: break;
  }
  return {};
}

int run_command_line(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  if (asks_for_batch(args)) {
    open_missing_standard_descriptors();
    set_up_standard_streams();
    set_fp_environment();
    std::set_terminate(abnormal_end);
    return finish_output(run_batch(args, language_from_environment()));
  }
  const CommandLine c = parse_command_line(args);

  // What the fault report and the search need, and no more: the screen is
  // never recorded, so no terminal is opened. A standard descriptor left
  // closed is still filled first, so that no later file lands on it.
  open_missing_standard_descriptors();
  set_up_standard_streams();
  set_fp_environment();
  std::set_terminate(abnormal_end);
  const Answer a = answer_command_line(c, text_charset_from_locale(), language_from_environment());
  if (a.fault) report_fault(*a.fault);
  if (!a.out.empty()) write_to(STDOUT_FILENO, a.out);
  if (!a.err.empty()) write_to(STDERR_FILENO, a.err);
  return finish_output(a.status);
}

}  // namespace aircoil
