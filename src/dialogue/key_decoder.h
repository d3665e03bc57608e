// Keys as `getch` delivers them: a byte as itself; a cursor or function key,
// which a terminal sends as an escape sequence, as 0 followed by its PC scan
// code.
#pragma once

#include <array>
#include <functional>

namespace aircoil {

struct Key {
  std::array<int, 2> values{};
  int count = 0;  // 1 for a byte, 2 for 0 and a scan code, 1 (a 0) for an unknown sequence
};

// Decodes the key that begins with `first`. `next` yields the following byte
// of an escape sequence if one comes within a short wait, otherwise -1, so
// that the Escape key alone stays 27. An unknown sequence is swallowed whole
// and given as one key without a character: a single 0.
Key decode_key(int first, const std::function<int()>& next);

}  // namespace aircoil
