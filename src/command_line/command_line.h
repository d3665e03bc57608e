// The command line: none (the dialogue), --help, --version, or the four
// values of one calculation, which it does without screen or keyboard.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "command_line/usage.h"

namespace aircoil {

// The exit statuses of the command line beyond 0; a fault ends with 3.
inline constexpr int kExitTurnLimit = 1;
inline constexpr int kExitUsage = 2;
// Output was lost (command_line/write_error.h); the dialogue's too.
inline constexpr int kExitWriteError = 4;

enum class Request : std::uint8_t { dialogue, help, version, calculate, wrong };

struct CommandLine {
  Request request = Request::dialogue;
  std::array<float, 4> values{};              // d, l, Cu, L as given: mm, mm, mm, mH
  Problem problem = Problem::unknown_option;  // when wrong
  std::string_view culprit;                   // the option or argument at fault
  std::size_t count = 0;                      // the arguments given
};

// `args` are the arguments after the program's name. The first option, in
// order, decides: --help, --version, or an unknown one. An argument that
// begins with "-" and then a digit or a point is a value, not an option, so
// "-0.5" is a number. Without options there must be four values, each a
// number as a whole; the first that is not one is named.
CommandLine parse_command_line(std::span<const std::string_view> args);

// Does what the arguments (argv[1] on) ask and returns the exit status: 0,
// kExitTurnLimit, kExitUsage, or kExitWriteError when output was lost. A
// fault writes the fault lines and ends the program with status 3 at once.
// Nothing here touches the terminal:
// results and texts go to standard output, problems to standard error, with
// LF line ends in the locale's encoding.
int run_command_line(int argc, char** argv);

}  // namespace aircoil
