// What the terminal named by TERM understands and sends: its terminfo entry
// read through libtinfo, or, in a build without it, the ECMA-48 sequences
// of an xterm-like terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace aircoil {

// The longest clear or cup capability, and the longest cursor move it
// expands to, taken as a screen sequence. Real ones are a few dozen bytes
// at most (vt52's cup, "\EY%p1%' '%+%c%p2%' '%+%c", is 24); a longer one is
// a damaged or hostile entry, and the terminal is taken to have none.
inline constexpr std::size_t kMaxSequence = 256;

// Whether `capability` can be sent as a screen sequence for the program's
// integer arguments: at most kMaxSequence bytes, and no string parameter
// (%s, %l), which tparm would read as a pointer from one of the integers.
// A clear or cup that fails is treated as absent, as for an unknown TERM.
bool fits_our_arguments(std::string_view capability);

// Reads the entry once at start-up, for the terminal on `fd`. Silent and
// harmless when TERM names no known terminal: then there are no sequences.
// Nothing is written to the terminal and its mode is not changed.
void load_terminfo(int fd);

// The bytes that blank the screen and put the cursor at the top left; empty
// when the terminal cannot clear (TERM=dumb, an unknown TERM).
std::string clear_screen_sequence();

// The bytes that put the cursor on `row`, `column`, both from 0; empty when
// the terminal cannot address the cursor.
std::string cursor_sequence(int row, int column);

// A string capability of the terminal, such as "kcuu1", the bytes its Up key
// sends; nullptr when it has none.
const char* terminal_string(const char* name);

}  // namespace aircoil
