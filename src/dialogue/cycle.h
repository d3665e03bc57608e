// The dialogue: values typed at the prompts, the turns and the wire, the
// question whether to go on, and the sign-off.
#pragma once

#include "console/language.h"

namespace aircoil {

// Starts the program for the dialogue, runs calculation cycles until the
// answer is N or the input is exhausted, writes the sign-off and ends the
// program with status 0, or 4 when output was lost on the way
// (runtime/write_error.h). A fault ends it through the fault report.
// `language`: the prompts' and the question's; Hungarian unless --lang en
// asked for English.
[[noreturn]] void run_dialogue(Language language = Language::hungarian);

}  // namespace aircoil
