#include "terminal/terminfo.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef AIRCOIL_TERMINFO
#include <curses.h>
#include <term.h>
#endif

namespace aircoil {

#ifdef AIRCOIL_TERMINFO

namespace {

bool loaded = false;
std::string expanded;  // what tputs hands on, one byte at a time

int collect(int c) {
  expanded.push_back(static_cast<char>(c));
  return c;
}

// A capability may carry padding ($<5>) that is not meant for the screen:
// tputs turns it into what the terminal needs and drops the rest.
std::string expand(const char* capability) {
  expanded.clear();
  tputs(capability, 1, collect);
  return expanded;
}

}  // namespace

void load_terminfo(int fd) {
  int error = 0;
  // With a place for the error setupterm neither prints nor exits when TERM
  // is unknown; it only says so.
  loaded = setupterm(nullptr, fd, &error) == OK;
}

const char* terminal_string(const char* name) {
  if (!loaded) return nullptr;
  const char* s = tigetstr(name);
  // (char*)-1 is its answer for a name that is no string capability.
  if (s == nullptr || reinterpret_cast<std::intptr_t>(s) == -1 || *s == '\0') return nullptr;
  return s;
}

std::string clear_screen_sequence() {
  const char* blank = terminal_string("clear");
  return blank != nullptr ? expand(blank) : std::string{};
}

std::string cursor_sequence(int row, int column) {
  const char* cup = terminal_string("cup");
  if (cup == nullptr) return {};
  // All nine parameters, as the fixed-argument form of tparm expects.
  const char* moved =
      tparm(cup, static_cast<long>(row), static_cast<long>(column), 0L, 0L, 0L, 0L, 0L, 0L, 0L);
  return moved != nullptr ? expand(moved) : std::string{};
}

#else

namespace {

bool capable = false;

}  // namespace

// Without a terminal database every terminal is taken for an xterm-like
// one, except where TERM says there is nothing to control.
void load_terminfo(int /*fd*/) {
  const char* term = std::getenv("TERM");
  capable = term != nullptr && *term != '\0' && std::strcmp(term, "dumb") != 0;
}

const char* terminal_string(const char* /*name*/) { return nullptr; }

std::string clear_screen_sequence() { return capable ? "\x1b[2J\x1b[H" : ""; }

std::string cursor_sequence(int row, int column) {
  if (!capable) return {};
  // ESC [ 32767 ; 32767 H: 2 + 5 + 1 + 5 + 1 bytes and the terminating NUL.
  char sequence[16];
  const int n = std::snprintf(sequence, sizeof sequence, "\x1b[%d;%dH", row + 1, column + 1);
  return std::string(sequence, static_cast<std::size_t>(n));
}

#endif

}  // namespace aircoil
