// Keys as `getch` delivers them: a byte as itself; a cursor or function key,
// which a terminal sends as an escape sequence, as 0 followed by its PC scan
// code.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace aircoil {

struct Key {
  std::array<int, 2> values{};
  int count = 0;  // 1 for a byte, 2 for 0 and a scan code, 1 (a 0) for an unknown sequence
};

// A sequence that a terminal's key sends, beyond those that decode_key knows
// of itself, and the scan code of that key.
struct KeySequence {
  std::string bytes;
  int scan = 0;
};
using TerminalKeys = std::vector<KeySequence>;

// The cursor and function keys of a terminal description: `lookup` gives
// the bytes of a terminfo key capability ("kcuu1", "kf1", ...) or nullptr.
// Only the sequences that begin with Escape and that decode_key would not
// decode to the same key are kept: a single byte is a character of its own.
TerminalKeys terminal_keys(const std::function<const char*(const char*)>& lookup);

// Decodes the key that begins with `first`. `next` yields the following byte
// of an escape sequence if one comes within a short wait, otherwise -1, so
// that the Escape key alone stays 27. A sequence of `extra` is that key;
// every other sequence is judged by the common forms (ESC [ ... and ESC O).
// An unknown sequence is swallowed whole and given as one key without a
// character: a single 0.
Key decode_key(int first, const std::function<int()>& next, const TerminalKeys& extra = {});

}  // namespace aircoil
