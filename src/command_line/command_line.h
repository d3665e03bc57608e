// The command line: none (the dialogue), --help, --version, or the four
// values of one calculation, which it does without screen or keyboard: the
// two result lines, a report of the winding (--report), the inductance of a
// given turn count (--turns), a coil designed from what it must do
// (--design), each also as JSON (--json). What was typed is read and
// checked here; what the answer says of the coil it describes is
// report/answer.h's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "command_line/usage.h"
#include "console/charset.h"
#include "console/language.h"
#include "report/answer.h"
#include "report/design_report.h"
#include "runtime/exit_status.h"
#include "wire/gauges.h"
#include "wire/wire.h"

namespace aircoil {

enum class Request : std::uint8_t {
  dialogue,
  help,
  version,
  calculate,
  report,
  turns,
  design,
  wrong
};

struct CommandLine {
  Request request = Request::dialogue;
  std::array<float, 4> values{};  // d, l, Cu, L as given: mm, mm, mm, mH (no L for turns)
  std::int16_t N = 0;             // the turns of --turns
  std::optional<float> copper;    // --copper: the bare copper's diameter, mm
  std::optional<Wire> wire;       // CU named by gauge or nominal size and enamel
  DesignAsk design;               // --design's
  bool json = false;
  Problem problem = Problem::unknown_option;  // when wrong
  std::string_view name;                      // the value at fault: "CU", "--copper", ...
  std::string_view culprit;                   // the option or argument at fault
  std::size_t count = 0;                      // the values given
};

// `args` are the arguments after the program's name. The first of --help,
// --version or an unknown option, in order, decides. --report, --turns,
// --json and --copper MM (or --copper=MM) may stand anywhere, and "--"
// ends the options: what follows is a value whatever it looks like. An
// argument that begins with "-" and then a digit or a point is a value,
// not an option, so "-0.5" is a number (which the rules then refuse).
// There must be four values, D L CU IND (N D L CU with --turns), each a
// number as a whole, inside the float range and within its rule, and CU
// no more than L; the first that is not is named. The lengths may carry
// mm, cm or in, IND nH, uH, µH, mH or H; CU may instead name a gauge or
// an IEC 60317 size with its enamel (wire/wire_text.h), and then takes no
// --copper.
//
// --design IND takes one value and its own options, each with its value
// (--wire W, --inner MM, --length MM, --max-ohm OHM, --family NAME, or
// --wire=W ...; W as CU, a diameter or a gauge): --wire or --max-ohm or both, --family only with
// --max-ohm, the wire no wider than a given length. Those options go with
// --design alone, and --design with neither --report nor --turns.
CommandLine parse_command_line(std::span<const std::string_view> args);

// The coil that a calculation's command line describes (report/answer.h):
// its request's form and values. For the requests calculate, report, turns
// and design.
DescribedCoil described_coil(const CommandLine& c);

// Does what `c` asks, without touching a descriptor or the terminal: the
// texts in `charset` with LF line ends, the help's and the messages' words
// in `language`. The dialogue's request answers nothing.
Answer answer_command_line(const CommandLine& c, Charset charset, Language language);

// Does what the arguments (argv[1] on) ask and returns the exit status: 0,
// kExitTurnLimit, kExitUsage, or kExitWriteError when output was lost. A
// fault writes the fault lines and ends the program with status 3 at once.
// Nothing here touches the terminal:
// results and texts go to standard output, problems to standard error, with
// LF line ends in the locale's encoding.
int run_command_line(int argc, char** argv);

}  // namespace aircoil
