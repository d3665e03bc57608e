#include "dialogue/raw_mode.h"

#include <termios.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace aircoil {

namespace {

termios saved{};
int raw_fd = -1;  // the terminal that is raw now; -1 when none is
volatile std::sig_atomic_t raw = 0;

constexpr std::array<int, 4> kEndingSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// Restores the terminal, then lets the signal end the program as it would
// have, so the exit status stays the signal's.
void on_ending_signal(int sig) {
  restore_terminal();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

void install_handlers_once() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  for (const int sig : kEndingSignals) {
    struct sigaction action {};
    struct sigaction previous {};
    sigaction(sig, nullptr, &previous);
    // A signal that the parent set to be ignored stays ignored.
    if (previous.sa_handler == SIG_IGN) continue;
    action.sa_handler = on_ending_signal;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, nullptr);
  }
}

}  // namespace

bool enable_raw_mode(int fd) {
  termios mode{};
  if (tcgetattr(fd, &mode) != 0) return false;
  install_handlers_once();
  saved = mode;
  raw_fd = fd;
  mode.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  mode.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  // TCSANOW keeps what was typed ahead: a quick answer key is not lost.
  if (tcsetattr(fd, TCSANOW, &mode) != 0) return false;
  raw = 1;
  return true;
}

void restore_terminal() {
  if (raw == 0) return;
  raw = 0;
  tcsetattr(raw_fd, TCSANOW, &saved);
}

}  // namespace aircoil
