// The end of the program's output: nothing lost is reported as success.
#pragma once

namespace aircoil {

// Hands on what cout still holds, closes standard output and, when any
// write of the program failed for good on the way (posix_io.h) or the close
// reports an error (a file system that writes late), writes one line to
// the standard error stream, in the language of the help and the locale's
// charset:
//
//   aircoil: write error: No space left on device
//
// and returns kExitWriteError; otherwise `status`. A wrong command line
// keeps its own status: what it lost is the complaint itself. Nothing is
// written to standard output after this.
int finish_output(int status);

}  // namespace aircoil
