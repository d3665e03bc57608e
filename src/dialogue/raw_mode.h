// The terminal's raw mode for reading one key, and the promise to give the
// terminal back as it was found, whatever ends the program.
#pragma once

namespace aircoil {

// Switches the terminal on `fd` to raw mode: no echo, no line editing, no
// signal keys (Ctrl-C arrives as 3), no flow control, one byte per read.
// The first call also makes the signals that end a program (SIGTERM, SIGHUP,
// SIGINT, SIGQUIT) restore the terminal before they take effect. False when
// `fd` is not a terminal.
bool enable_raw_mode(int fd);

// Gives back the mode that enable_raw_mode found. Idempotent, safe in a
// signal handler, and silent: when it fails it is too late to do better.
void restore_terminal();

}  // namespace aircoil
