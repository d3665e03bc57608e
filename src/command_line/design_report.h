// --design's answer: the coil designed from what it must do, as text in the
// help's language or as JSON, with the report of the chosen coil inside.
#pragma once

#include <string>

#include "command_line/command_line.h"
#include "console/charset.h"
#include "console/language.h"

namespace aircoil {

// What a request writes and the status it ends with: `out` for standard
// output, `err` for the line after "aircoil: " on standard error (empty
// when there is none). UTF-8, LF line ends.
struct DesignAnswer {
  int status = 0;
  std::string out;
  std::string err;
};

// For a command line whose request is design: the design, or the turn
// limit (status kExitTurnLimit), or no wire of the family meeting the
// resistance (the same status). A fault in a search ends the program with
// the fault report, as every search's does. The web page calls this with
// the command line it parsed. The ohm sign where the charset has it, "Ohm"
// where it does not.
DesignAnswer design_answer(const CommandLine& c, Language language, Charset charset);

}  // namespace aircoil
