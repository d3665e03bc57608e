#include "command_line/command_line.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "coil/milli.h"
#include "coil/winding.h"
#include "command_line/number_argument.h"
#include "command_line/write_error.h"
#include "console/charset.h"
#include "console/float_text.h"
#include "console/posix_io.h"
#include "console/standard_streams.h"
#include "runtime/fp_environment.h"
#include "runtime/program_end.h"
#include "runtime/standard_descriptors.h"

namespace aircoil {

namespace {

// "-" and a digit or a point starts a negative number, not an option.
bool is_option(std::string_view arg) {
  if (!arg.starts_with('-')) return false;
  if (arg.size() == 1) return true;
  const char next = arg[1];
  return !((next >= '0' && next <= '9') || next == '.');
}

// `text` (UTF-8) in the locale's charset with its line feeds kept as they
// are: the dialogue's CR LF is for the screen, and a script reads plain
// lines.
std::string in_charset(std::string_view text, Charset charset) {
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    encode(text.substr(start, end - start), charset, out);
    if (end < text.size()) out += '\n';
    start = end + 1;
  }
  return out;
}

// Every write of the command line goes through here. A failure is not
// lost: write_all records it, and the end (finish_output) reports it.
void write_to(int fd, const std::string& bytes) {
  (void)write_all(::write, fd, bytes.data(), bytes.size());
}

int calculate(const std::array<float, 4>& values, Charset charset) {
  const float d = from_milli(values[0]);
  const float l = from_milli(values[1]);
  const float Cu = from_milli(values[2]);
  const float L = from_milli(values[3]);
  const Winding w = wind(d, l, Cu, L);
  if (w.stop == WindingStop::fault) report_fault(w.condition);
  if (w.stop == WindingStop::turn_limit) {
    write_to(STDOUT_FILENO,
             in_charset("A kívánt induktivitás 32767 menettel sem érhető el.\n", charset));
    return kExitTurnLimit;
  }
  std::string text = "A menetszám : ";
  text += std::to_string(w.N);
  text += "\nA szükséges vezetékhossz : ";
  text += FloatText(w.M).view();
  text += " méter\n";
  write_to(STDOUT_FILENO, in_charset(text, charset));
  return EXIT_SUCCESS;
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> args) {
  CommandLine c;
  c.count = args.size();
  if (args.empty()) return c;
  for (const std::string_view arg : args) {
    if (!is_option(arg)) continue;
    if (arg == "--help") {
      c.request = Request::help;
    } else if (arg == "--version") {
      c.request = Request::version;
    } else {
      c.request = Request::wrong;
      c.problem = Problem::unknown_option;
      c.culprit = arg;
    }
    return c;
  }
  c.request = Request::wrong;
  if (args.size() != c.values.size()) {
    c.problem = Problem::argument_count;
    return c;
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::optional<float> value = number_argument(args[i]);
    if (!value) {
      c.problem = Problem::not_a_number;
      c.culprit = args[i];
      return c;
    }
    c.values.at(i) = *value;
  }
  c.request = Request::calculate;
  return c;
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
  const Charset charset = charset_from_locale();
  const Language language = language_from_environment();

  switch (c.request) {
    case Request::help: write_to(STDOUT_FILENO, in_charset(help_text(language), charset)); break;
    case Request::version: write_to(STDOUT_FILENO, in_charset(version_text(), charset)); break;
    case Request::calculate: return finish_output(calculate(c.values, charset));
    case Request::wrong: {
      // The culprit is quoted as it came, already in the command line's
      // encoding; only the program's own words are converted.
      std::string line = "aircoil: " + in_charset(problem_text(c.problem, language), charset);
      if (c.problem == Problem::argument_count) {
        line += std::to_string(c.count);
      } else {
        line += "'";
        line += c.culprit;
        line += "'";
      }
      line += '\n';
      line += in_charset(try_help_line(language), charset);
      line += '\n';
      write_to(STDERR_FILENO, line);
      return finish_output(kExitUsage);
    }
    case Request::dialogue: break;
  }
  return finish_output(EXIT_SUCCESS);
}

}  // namespace aircoil
