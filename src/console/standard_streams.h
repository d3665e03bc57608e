// The standard streams of the program, alive from start-up to exit.
#pragma once

#include "console/in_stream.h"
#include "console/out_stream.h"

namespace aircoil {

extern OutStream cout;  // standard output
extern OutStream cerr;  // standard error: unbuffered
extern InStream cin;    // standard input, tied to cout

// Asks once whether standard output is a character device (a terminal,
// /dev/null): then cout is unit-buffered. Both output streams take the
// locale's encoding.
void set_up_standard_streams();

}  // namespace aircoil
