#include "terminal/raw_mode.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace aircoil {

namespace {

// The state the handlers read. Each change to it and to the terminal is made
// with the handled signals blocked (sigprocmask), so a handler always finds
// the flags telling the truth about the terminal.
termios saved{};                         // the mode as it was found
termios raw_mode{};                      // the mode for one key
int raw_fd = -1;                         // the terminal the modes belong to
volatile std::sig_atomic_t waiting = 0;  // a key is awaited: raw mode is wanted
volatile std::sig_atomic_t found = 0;    // saved and raw_mode are read for this key
volatile std::sig_atomic_t is_raw = 0;   // the terminal is in raw_mode now

// The signals whose default action ends the process, less the faults of the
// program itself (SIGSEGV, SIGBUS, SIGILL, SIGFPE): after one of those the
// state here may be what is broken, and a sanitizer wants them for itself.
// clang-format off
constexpr int kEndingSignals[] = {
  SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ,
  SIGVTALRM, SIGPROF, SIGABRT, SIGSYS, SIGTRAP,
#ifdef SIGPOLL
  SIGPOLL,
#endif
#ifdef SIGPWR
  SIGPWR,
#endif
#ifdef SIGSTKFLT
  SIGSTKFLT,
#endif
};
// clang-format on
constexpr int kStopSignals[] = {SIGTSTP, SIGTTIN, SIGTTOU};

// Every signal above, SIGCONT and the real-time ones (they end a process
// too), in `set`.
void add_handled(sigset_t& set) {
  for (const int sig : kEndingSignals) sigaddset(&set, sig);
  for (const int sig : kStopSignals) sigaddset(&set, sig);
  sigaddset(&set, SIGCONT);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) sigaddset(&set, sig);
}

// A terminal that is not the controlling one has no foreground to wait for.
bool in_foreground() {
  const pid_t foreground = tcgetpgrp(raw_fd);
  return foreground == getpgrp() || (foreground < 0 && errno == ENOTTY);
}

// The terminal back as found, if it is raw. Called with the signals blocked.
// In the background the mode on the terminal is no longer ours: the shell
// took the terminal when the program stopped and set its own mode, which
// the found one must not overwrite (SIGTTOU is blocked here, so nothing
// would stop the change). The shell has the terminal; raw it is not.
void give_back() {
  if (is_raw == 0) return;
  if (in_foreground()) tcsetattr(raw_fd, TCSANOW, &saved);
  is_raw = 0;
}

// The mode as found, and raw mode made from it: no echo, no line editing,
// no signal keys, no flow control, one byte per read.
void find_modes() {
  if (tcgetattr(raw_fd, &saved) != 0) return;
  raw_mode = saved;
  raw_mode.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw_mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  raw_mode.c_cc[VMIN] = 1;
  raw_mode.c_cc[VTIME] = 0;
  found = 1;
}

// Raw mode again after a stop, if a key is still awaited. In the background
// the terminal is the shell's: raw mode waits for the next continue. A key
// first awaited in the background finds the mode only now, when the
// terminal is the program's.
void take_again() {
  if (waiting == 0 || !in_foreground()) return;
  if (found == 0) find_modes();
  if (found == 0) return;
  is_raw = 1;
  tcsetattr(raw_fd, TCSANOW, &raw_mode);
}

// The default action of `sig` now: the handler is out of the way and the
// signal unblocked, so raise takes effect before it returns.
void act_by_default(int sig) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(sig, &action, nullptr);
  raise(sig);
  sigset_t only{};
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

void install(int sig, void (*handler)(int));

// Ends the program as the signal would have, with the terminal as found:
// the exit status stays the signal's.
void on_ending_signal(int sig) {
  give_back();
  act_by_default(sig);
}

// Stops as the default action would, but with the terminal as found, so the
// shell gets it back usable; when continued, the key is awaited raw again.
void on_stop_signal(int sig) {
  const int saved_errno = errno;
  give_back();
  act_by_default(sig);
  install(sig, on_stop_signal);
  take_again();
  errno = saved_errno;
}

// A continue after a stop that could not be caught (SIGSTOP), or after a
// shell set its own mode in the meantime.
void on_continue(int /*sig*/) {
  const int saved_errno = errno;
  take_again();
  errno = saved_errno;
}

void install(int sig, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  add_handled(action.sa_mask);
  // An interrupted read of the key goes on by itself.
  action.sa_flags = SA_RESTART;
  sigaction(sig, &action, nullptr);
}

// A signal that the parent set to be ignored stays ignored.
void install_unless_ignored(int sig, void (*handler)(int)) {
  struct sigaction previous {};
  if (sigaction(sig, nullptr, &previous) != 0) return;
  if (previous.sa_handler == SIG_IGN) return;
  install(sig, handler);
}

void install_handlers_once() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int sig : kEndingSignals) install_unless_ignored(sig, on_ending_signal);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) install_unless_ignored(sig, on_ending_signal);
  for (const int sig : kStopSignals) install_unless_ignored(sig, on_stop_signal);
  install_unless_ignored(SIGCONT, on_continue);
}

// Blocks `set` for the life of the object.
class Blocked {
 public:
  explicit Blocked(const sigset_t& set) { sigprocmask(SIG_BLOCK, &set, &previous_); }
  ~Blocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  Blocked(const Blocked&) = delete;
  Blocked& operator=(const Blocked&) = delete;

 private:
  sigset_t previous_{};
};

sigset_t handled_signals(bool with_ttou) {
  sigset_t set{};
  sigemptyset(&set);
  add_handled(set);
  if (!with_ttou) sigdelset(&set, SIGTTOU);
  return set;
}

}  // namespace

bool enable_raw_mode(int fd) {
  termios mode{};
  if (tcgetattr(fd, &mode) != 0) return false;
  install_handlers_once();
  // SIGTTOU stays deliverable: should the program go to the background
  // between the check below and tcsetattr, the call must stop it (through
  // on_stop_signal) rather than change the shell's terminal; a blocked
  // SIGTTOU would let it through.
  const Blocked blocked(handled_signals(false));
  raw_fd = fd;
  waiting = 1;
  found = 0;
  // In the background (a parent that ignores SIGTTOU would not even stop
  // the change) the read of the key stops the program; the continue in the
  // foreground then takes raw mode (take_again).
  if (!in_foreground()) return true;
  find_modes();
  if (found == 0) {
    waiting = 0;
    return false;
  }
  // Before the change: a SIGTTOU in between gives back a mode that is the
  // found one either way, and then waits for raw mode again.
  is_raw = 1;
  // TCSANOW keeps what was typed ahead: a quick answer key is not lost.
  if (tcsetattr(fd, TCSANOW, &raw_mode) == 0) return true;
  waiting = 0;
  is_raw = 0;
  return false;
}

void restore_terminal() {
  // Giving the terminal back never waits: give_back acts only in the
  // foreground, and SIGTTOU is blocked too, so the end of the program is
  // not held up by a stop.
  const Blocked blocked(handled_signals(true));
  waiting = 0;
  give_back();
}

}  // namespace aircoil
