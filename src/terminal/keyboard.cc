#include "terminal/keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "console/posix_io.h"
#include "terminal/key_decoder.h"
#include "terminal/raw_mode.h"
#include "terminal/terminfo.h"

namespace aircoil {

namespace {

// The scan code of the last cursor or function key, given at the next call.
int pending = kNoMoreKeys;

// A terminal sends the bytes of one key's sequence together; a tenth of a
// second without more means the Escape key was pressed alone.
constexpr int kSequenceWaitMs = 100;

int read_byte() {
  unsigned char b = 0;
  const ssize_t n = read_retrying(::read, STDIN_FILENO, reinterpret_cast<char*>(&b), 1);
  return n == 1 ? b : kNoMoreKeys;
}

int read_byte_soon() {
  pollfd p{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  do {
    ready = poll(&p, 1, kSequenceWaitMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 ? read_byte() : kNoMoreKeys;
}

}  // namespace

int getch() {
  if (pending != kNoMoreKeys) {
    const int code = pending;
    pending = kNoMoreKeys;
    return code;
  }
  // The terminal's own key sequences, once its description has been read.
  static const TerminalKeys terminal = terminal_keys(terminal_string);
  const bool raw = enable_raw_mode(STDIN_FILENO);
  const int first = read_byte();
  Key key;
  if (first != kNoMoreKeys) key = decode_key(first, read_byte_soon, terminal);
  if (raw) restore_terminal();
  if (first == kNoMoreKeys) return kNoMoreKeys;
  if (key.count == 2) pending = key.values[1];
  return key.values[0];
}

std::int16_t toupper(std::int16_t c) {
  if (c == -1) return -1;
  const auto b = static_cast<std::int16_t>(c & 0xFF);
  return (b >= 'a' && b <= 'z') ? static_cast<std::int16_t>(b - ('a' - 'A')) : b;
}

}  // namespace aircoil
