// Descriptors 0, 1 and 2 held open for the whole run.
#pragma once

namespace aircoil {

// Opens /dev/null on each of standard input (for reading), output and error
// (for writing) that a parent left closed. It must run before anything else
// opens a file: the next descriptor opened takes the lowest free number, and
// the terminal opened for the screen would otherwise become standard output,
// so text meant for nowhere would reach the screen.
void open_missing_standard_descriptors();

}  // namespace aircoil
