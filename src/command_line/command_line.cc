#include "command_line/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "command_line/argument_check.h"
#include "command_line/number_argument.h"
#include "console/charset.h"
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

// "-" and a digit or a point starts a negative number, not an option.
bool is_option(std::string_view arg) {
  if (!arg.starts_with('-')) return false;
  if (arg.size() == 1) return true;
  const char next = arg[1];
  return !((next >= '0' && next <= '9') || next == '.');
}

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
  const std::string_view name = arg.substr(0, arg.find('='));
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
                         std::optional<std::string_view> copper, const DesignTexts& t) {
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
    o.value = value;
  }
  if (!a.wire && !a.max_ohm) return wrong(c, Problem::design_needs_wire, "--design");
  if (t.family) {
    if (!a.max_ohm) return wrong(c, Problem::max_ohm_only, "--family");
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
  c.request = Request::design;
  return c;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
  CommandLine c;
  if (args.empty()) return c;
  std::vector<std::string_view> values;
  std::optional<std::string_view> copper;
  std::optional<std::string_view> exclusive;    // the second of --report and --turns
  std::optional<std::string_view> with_design;  // --report or --turns beside --design
  bool design = false;
  DesignTexts design_texts;
  Request mode = Request::calculate;
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (options_end || !is_option(arg)) {
      values.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--help") {
      c.request = Request::help;
      return c;
    } else if (arg == "--version") {
      c.request = Request::version;
      return c;
    } else if (arg == "--design") {
      design = true;
    } else if (auto* slot = design_option_slot(design_texts, arg)) {
      // As getopt does, the next argument is the value whatever it is.
      if (arg.find('=') != std::string_view::npos) {
        *slot = arg.substr(arg.find('=') + 1);
      } else if (i + 1 == args.size()) {
        return wrong(c, Problem::missing_value, arg);
      } else {
        *slot = args[++i];
      }
      design_texts.first = design_texts.first.empty() ? arg : design_texts.first;
    } else if (arg == "--report" || arg == "--turns") {
      if (!with_design) with_design = arg;
      const Request asked = arg == "--report" ? Request::report : Request::turns;
      if (mode != Request::calculate && mode != asked && !exclusive) exclusive = arg;
      mode = asked;
    } else if (arg == "--json") {
      c.json = true;
    } else if (arg == "--copper") {
      // As getopt does, the next argument is the value whatever it is.
      if (i + 1 == args.size()) return wrong(c, Problem::missing_value, arg);
      copper = args[++i];
    } else if (arg.starts_with("--copper=")) {
      copper = arg.substr(std::string_view("--copper=").size());
    } else {
      return wrong(c, Problem::unknown_option, arg);
    }
  }
  if (design && with_design) return wrong(c, Problem::design_exclusive, *with_design);
  if (exclusive) return wrong(c, Problem::exclusive_options, *exclusive);
  if (design) return parse_design(c, values, copper, design_texts);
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
  // The wire must fit the bobbin: a turn no wider than the layer.
  if (c.values[2] > c.values[1]) {
    return wrong(c, Problem::wire_too_thick, values[by_turns ? 3 : 2], "CU");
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
  coil.json = c.json;
  return coil;
}

Answer answer_command_line(const CommandLine& c, Charset charset, Language language) {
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
  const CommandLine c = parse_command_line(args);

  // What the fault report and the search need, and no more: the screen is
  // never recorded, so no terminal is opened. A standard descriptor left
  // closed is still filled first, so that no later file lands on it.
  open_missing_standard_descriptors();
  set_up_standard_streams();
  set_fp_environment();
  std::set_terminate(abnormal_end);
  const Answer a = answer_command_line(c, charset_from_locale(), language_from_environment());
  if (a.fault) report_fault(*a.fault);
  if (!a.out.empty()) write_to(STDOUT_FILENO, a.out);
  if (!a.err.empty()) write_to(STDERR_FILENO, a.err);
  return finish_output(a.status);
}

}  // namespace aircoil
