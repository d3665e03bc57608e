#include "terminal/screen.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>

#include "console/posix_io.h"
#include "terminal/terminfo.h"

namespace aircoil {

namespace {

struct Console {
  int fd = -1;  // the terminal the sequences go to; -1 when there is none
  ScreenSize size;
  std::string clear;  // the terminal's sequence for clrscr; empty when it has none
};

Console console;

void send(const std::string& sequence) {
  // A failure leaves the screen as it was; write_all records it, and the
  // program ends with the write error as for lost text.
  if (console.fd >= 0 && !sequence.empty()) {
    write_all(::write, console.fd, sequence.data(), sequence.size());
  }
}

}  // namespace

void record_screen() {
  if (isatty(STDOUT_FILENO) != 0) {
    console.fd = STDOUT_FILENO;
  } else {
    console.fd = open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
  }
  winsize ws{};
  if (console.fd >= 0 && ioctl(console.fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 &&
      ws.ws_row > 0) {
    console.size = {ws.ws_col, ws.ws_row};
  }
  // The keys are read from standard input, which is this terminal too when
  // there is one.
  load_terminfo(console.fd >= 0 ? console.fd : STDIN_FILENO);
  console.clear = clear_screen_sequence();
}

ScreenSize screen_size() { return console.size; }

void clrscr() { send(console.clear); }

void gotoxy(std::int16_t x, std::int16_t y) {
  if (x < 1 || y < 1 || x > console.size.columns || y > console.size.rows) return;
  if (console.fd >= 0) send(cursor_sequence(y - 1, x - 1));
}

}  // namespace aircoil
