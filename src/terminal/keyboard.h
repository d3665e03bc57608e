// `getch` and `toupper`: the continue answer, one key at a time.
#pragma once

#include <cstdint>

namespace aircoil {

// What getch gives once standard input is exhausted (the end of a pipe or a
// file); no key has this value.
inline constexpr int kNoMoreKeys = -1;

// Waits for one key on standard input and returns its byte, 0 to 255,
// without echo and without waiting for Enter; Ctrl-C is 3. A cursor or
// function key gives 0, and its scan code at the next call. Reads descriptor
// 0 directly, never through the buffer of `cin`.
int getch();

// "a" to "z" become "A" to "Z"; of any other value only the low byte counts
// and is returned unchanged, those from 80 to FF included. -1 stays -1.
std::int16_t toupper(std::int16_t c);

}  // namespace aircoil
