// The browser's entry to the command line: the same arguments, parsing,
// checks and texts, with the answer handed back as one JSON object in
// place of descriptors and an exit status.
#pragma once

#include <string>
#include <string_view>

#include "console/language.h"

namespace aircoil {

// `arguments` as the command line takes them after the program's name,
// each ended by a line feed ("--report\n--json\n20\n30\n0.5\n1\n"), and
// the language of the help and the messages. The answer, UTF-8:
//
//   {"status":0,"out":"...","err":"","argument":-1}
//
// out and err are the bytes the program writes to standard output and
// standard error, status its exit status (3 and the fault lines after a
// fault), and argument the index of the argument at fault in a wrong
// command line (-1 when none is: a wrong count, or no problem), so that a
// form can name the field.
std::string web_answer(std::string_view arguments, Language language);

}  // namespace aircoil
