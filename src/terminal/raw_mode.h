// The terminal's raw mode for reading one key, and the promise to give the
// terminal back as it was found, whatever ends the program.
#pragma once

namespace aircoil {

// Switches the terminal on `fd` to raw mode: no echo, no line editing, no
// signal keys (Ctrl-C arrives as 3), no flow control, one byte per read.
// The first call also installs the handlers that keep the terminal as it
// was found: every signal whose default action ends the program (SIGTERM,
// SIGINT, SIGUSR1, SIGPIPE, SIGABRT, the real-time ones, ...) gives the mode
// back, then takes its default action, so the exit status stays the
// signal's; SIGTSTP, SIGTTIN and SIGTTOU give it back, then stop; SIGCONT
// makes the terminal raw again while the key is still awaited and the
// program is in the foreground. The mode is changed, to raw or back, only
// while the program's process group owns the terminal: stopped and then
// continued in the background, it leaves the shell's mode alone. A signal
// that the parent ignored stays ignored. False when `fd` is not a terminal.
bool enable_raw_mode(int fd);

// Gives back the mode that enable_raw_mode found, if the program is in the
// foreground. Idempotent, and silent: when it fails it is too late to do
// better.
void restore_terminal();

}  // namespace aircoil
