// Descriptors 0, 1 and 2 held open for the whole run.
#pragma once

namespace aircoil {

// Opens /dev/null on each of standard input (for reading), output and error
// (for writing) that a parent left closed. It must run before anything else
// opens a file: the next descriptor opened takes the lowest free number, and
// the terminal opened for the screen would otherwise become standard output,
// so text meant for nowhere would reach the screen.
//
// A standard output left closed stays an output lost: every write to it then
// fails with EBADF (posix_io.h, refuse_writes), as it would have on the
// closed descriptor, and the end reports "write error: Bad file descriptor"
// (write_error.h). `ls >&-` fails so too. A closed input reads as empty and a
// closed error stream swallows its lines: the status tells of what they
// would have said.
void open_missing_standard_descriptors();

}  // namespace aircoil
