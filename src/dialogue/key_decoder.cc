#include "dialogue/key_decoder.h"

namespace aircoil {

namespace {

constexpr int kEscape = 0x1B;

// clang-format off
// Scan codes of the keys a terminal sends as sequences.
enum Scan : int {
  kF1 = 0x3B, kF2 = 0x3C, kF3 = 0x3D, kF4 = 0x3E, kF5 = 0x3F,
  kF6 = 0x40, kF7 = 0x41, kF8 = 0x42, kF9 = 0x43, kF10 = 0x44,
  kHome = 0x47, kUp = 0x48, kPgUp = 0x49, kLeft = 0x4B, kRight = 0x4D,
  kEnd = 0x4F, kDown = 0x50, kPgDn = 0x51, kIns = 0x52, kDel = 0x53,
  kF11 = 0x85, kF12 = 0x86,
};
// clang-format on

Key byte(int b) { return {{b, 0}, 1}; }
Key scan(int code) { return {{0, code}, 2}; }
Key unknown() { return {{0, 0}, 1}; }

// The final letter of ESC [ ... letter or ESC O letter.
Key by_letter(int c) {
  switch (c) {
    case 'A': return scan(kUp);
    case 'B': return scan(kDown);
    case 'C': return scan(kRight);
    case 'D': return scan(kLeft);
    case 'H': return scan(kHome);
    case 'F': return scan(kEnd);
    case 'P': return scan(kF1);
    case 'Q': return scan(kF2);
    case 'R': return scan(kF3);
    case 'S': return scan(kF4);
    default: return unknown();
  }
}

// The number of ESC [ number ~ (VT220 and xterm).
Key by_number(int n) {
  switch (n) {
    case 1:
    case 7: return scan(kHome);
    case 2: return scan(kIns);
    case 3: return scan(kDel);
    case 4:
    case 8: return scan(kEnd);
    case 5: return scan(kPgUp);
    case 6: return scan(kPgDn);
    case 11: return scan(kF1);
    case 12: return scan(kF2);
    case 13: return scan(kF3);
    case 14: return scan(kF4);
    case 15: return scan(kF5);
    case 17: return scan(kF6);
    case 18: return scan(kF7);
    case 19: return scan(kF8);
    case 20: return scan(kF9);
    case 21: return scan(kF10);
    case 23: return scan(kF11);
    case 24: return scan(kF12);
    default: return unknown();
  }
}

// ESC [ has come. Parameter bytes (digits and ';', as in ESC [ 1 ; 5 A for
// a key with a modifier) run up to one final byte. Only the first parameter
// counts: a modifier does not change the key.
Key control_sequence(const std::function<int()>& next) {
  int c = next();
  if (c == '[') {
    // The Linux console's F1 to F5: ESC [ [ A to ESC [ [ E.
    c = next();
    if (c >= 'A' && c <= 'E') return scan(kF1 + (c - 'A'));
    return unknown();
  }
  int first = 0;
  bool in_first = true;
  // A sequence is short; a runaway one is cut off as unknown.
  for (int length = 0; length < 16; ++length, c = next()) {
    if (c < 0) return unknown();
    if (c >= '0' && c <= '9') {
      if (in_first) first = first * 10 + (c - '0');
    } else if (c == ';') {
      in_first = false;
    } else if (c >= 0x20 && c <= 0x3F) {
      // other parameter or intermediate bytes: part of the sequence
    } else if (c == '~') {
      return by_number(first);
    } else {
      return by_letter(c);
    }
  }
  return unknown();
}

}  // namespace

Key decode_key(int first, const std::function<int()>& next) {
  if (first != kEscape) return byte(first);
  const int c = next();
  if (c < 0) return byte(kEscape);
  if (c == '[') return control_sequence(next);
  if (c == 'O') return by_letter(next());
  // Escape followed by another byte at once (Alt and a key): no character.
  return unknown();
}

}  // namespace aircoil
