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

namespace {

bool is_flag(char c) { return c == '-' || c == '+' || c == '#' || c == ' '; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// The parameter codes of terminfo(5): %% a percent sign; %'c' and %{nn}
// constants; %s and %l pop a string; %[[:]flags][width[.precision]][doxXs]
// formats the top of the stack as printf does, where the colon lets the
// flags begin with "-" or "+" (else "%-" and "%+" are the operators);
// every other code takes no string. Only a quoted character can be a "%"
// that starts no code, so the scan skips those and nothing else.
bool fits_our_arguments(std::string_view capability) {
  if (capability.size() > kMaxSequence) return false;
  const std::size_t n = capability.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (capability[i] != '%' || ++i == n) continue;
    const char code = capability[i];
    if (code == '%') continue;
    if (code == '\'') {
      i += 2;  // the character and the closing quote
      continue;
    }
    if (code == 's' || code == 'l') return false;
    // The conversion after the flags, the width and the precision.
    std::size_t j = i;
    if (code == ':') {
      ++j;
      while (j < n && is_flag(capability[j])) ++j;
    } else {
      while (j < n && (capability[j] == '#' || capability[j] == ' ')) ++j;
    }
    while (j < n && (is_digit(capability[j]) || capability[j] == '.')) ++j;
    if (j < n && capability[j] == 's') return false;
  }
  return true;
}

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
  if (blank == nullptr || !fits_our_arguments(blank)) return {};
  return expand(blank);
}

std::string cursor_sequence(int row, int column) {
  const char* cup = terminal_string("cup");
  // A cup that wants a string would have tparm read our row as a pointer.
  if (cup == nullptr || !fits_our_arguments(cup)) return {};
  // All nine parameters, as the fixed-argument form of tparm expects.
  const char* moved =
      tparm(cup, static_cast<long>(row), static_cast<long>(column), 0L, 0L, 0L, 0L, 0L, 0L, 0L);
  if (moved == nullptr || std::strlen(moved) > kMaxSequence) return {};
  return expand(moved);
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
