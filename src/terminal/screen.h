// `clrscr` and `gotoxy` on a terminal.
//
// The screen is reached through the terminal's own control sequences, its
// terminfo capabilities `clear` and `cup` (terminfo.h), written to standard
// output when it is a terminal, otherwise to the controlling terminal
// (/dev/tty), so that with output redirected to a file the screen still
// changes and the file holds only the text. On an xterm-like terminal:
//
//   ESC [ H ESC [ 2 J   cursor to row 1, column 1; erase the whole screen
//   ESC [ y ; x H       cursor to row y, column x (both counted from 1)
//
// Where there is no terminal at all (a pipe in a script), or the terminal
// has no such sequences (TERM=dumb, an unknown TERM), both do nothing.
#pragma once

#include <cstdint>

namespace aircoil {

struct ScreenSize {
  int columns = 80;
  int rows = 25;
};

// Records the console once at start-up without changing anything on it: the
// terminal to draw on, its size, 80 x 25 where it tells none, and its
// terminfo entry. The text
// window is the whole screen; the colours are the terminal's own.
void record_screen();

ScreenSize screen_size();

// Blanks the whole screen and puts the cursor at column 1, row 1.
void clrscr();

// Moves the cursor to column x, row y; a cell outside the screen is ignored.
void gotoxy(std::int16_t x, std::int16_t y);

}  // namespace aircoil
