#include "dialogue/screen.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

#include "dialogue/posix_io.h"

namespace aircoil {

namespace {

struct Console {
  int fd = -1;  // the terminal the sequences go to; -1 when there is none
  ScreenSize size;
};

Console console;

void send(const char* sequence, std::size_t size) {
  // Too late to do anything about a failure: the screen just stays as it was.
  if (console.fd >= 0) write_all(::write, console.fd, sequence, size);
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
}

ScreenSize screen_size() { return console.size; }

void clrscr() {
  static constexpr char kClear[] = "\x1b[2J\x1b[H";
  send(kClear, sizeof kClear - 1);
}

void gotoxy(std::int16_t x, std::int16_t y) {
  if (x < 1 || y < 1 || x > console.size.columns || y > console.size.rows) return;
  // ESC [ 32767 ; 32767 H: 2 + 5 + 1 + 5 + 1 bytes and the terminating NUL.
  std::array<char, 16> sequence{};
  const int n = std::snprintf(sequence.data(), sequence.size(), "\x1b[%d;%dH", y, x);
  send(sequence.data(), static_cast<std::size_t>(n));
}

}  // namespace aircoil
