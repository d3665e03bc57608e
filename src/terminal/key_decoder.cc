#include "terminal/key_decoder.h"

#include <cstddef>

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

Key common_forms(int first, const std::function<int()>& next) {
  if (first != kEscape) return byte(first);
  const int c = next();
  if (c < 0) return byte(kEscape);
  if (c == '[') return control_sequence(next);
  if (c == 'O') return by_letter(next());
  // Escape followed by another byte at once (Alt and a key): no character.
  return unknown();
}

struct Capability {
  const char* name;
  int scan;
};

// clang-format off
constexpr Capability kKeyCapabilities[] = {
  {"kcuu1", kUp}, {"kcud1", kDown}, {"kcub1", kLeft}, {"kcuf1", kRight},
  {"khome", kHome}, {"kend", kEnd}, {"kpp", kPgUp}, {"knp", kPgDn},
  {"kich1", kIns}, {"kdch1", kDel},
  {"kf1", kF1}, {"kf2", kF2}, {"kf3", kF3}, {"kf4", kF4}, {"kf5", kF5}, {"kf6", kF6},
  {"kf7", kF7}, {"kf8", kF8}, {"kf9", kF9}, {"kf10", kF10}, {"kf11", kF11}, {"kf12", kF12},
};
// clang-format on

// Whether the common forms read all of `bytes` as the key `scan_code`.
bool common_forms_give(const std::string& bytes, int scan_code) {
  std::size_t i = 1;
  const auto next = [&]() -> int {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i++]) : -1;
  };
  const Key key = common_forms(static_cast<unsigned char>(bytes[0]), next);
  return i == bytes.size() && key.count == 2 && key.values[1] == scan_code;
}

bool is_prefix(const std::string& part, const std::string& whole) {
  return part.size() < whole.size() && whole.compare(0, part.size(), part) == 0;
}

}  // namespace

TerminalKeys terminal_keys(const std::function<const char*(const char*)>& lookup) {
  TerminalKeys keys;
  for (const Capability& c : kKeyCapabilities) {
    const char* bytes = lookup(c.name);
    if (bytes == nullptr || bytes[0] != kEscape || bytes[1] == '\0') continue;
    if (common_forms_give(bytes, c.scan)) continue;
    keys.push_back({bytes, c.scan});
  }
  return keys;
}

Key decode_key(int first, const std::function<int()>& next, const TerminalKeys& extra) {
  if (first != kEscape || extra.empty()) return common_forms(first, next);
  // Read on while what has come may still be one of the terminal's own
  // sequences; what is read then goes to the common forms first.
  std::string got(1, static_cast<char>(first));
  bool ended = false;  // `next` found nothing more: no need to wait again
  for (;;) {
    bool longer = false;
    for (const KeySequence& k : extra) {
      if (k.bytes == got) return scan(k.scan);
      longer = longer || is_prefix(got, k.bytes);
    }
    if (!longer) break;
    const int c = next();
    ended = c < 0;
    if (ended) break;
    got.push_back(static_cast<char>(c));
  }
  std::size_t i = 1;
  const auto replay = [&]() -> int {
    if (i < got.size()) return static_cast<unsigned char>(got[i++]);
    return ended ? -1 : next();
  };
  return common_forms(first, replay);
}

}  // namespace aircoil
