// Runs of digits in the reader's buffer, measured eight bytes at a time, so
// that a number of millions of digits costs about an instruction a digit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace aircoil {

namespace digit_run_detail {

constexpr std::uint64_t kEveryByte = 0x0101010101010101;

inline std::uint64_t word_at(std::string_view text, std::size_t at) {
  std::uint64_t word = 0;
  std::memcpy(&word, text.data() + at, sizeof word);
  return word;
}

// A byte b is a digit exactly when the high nibbles of b and of b + 6 are
// both 3: 30 to 39 stay below 40 after the addition, 3A to 3F reach it. Only
// a byte of FA or above carries into its neighbour, and it fails on its own.
// The test is byte by byte, so the byte order does not matter.
inline bool eight_digits(std::uint64_t word) {
  constexpr std::uint64_t kHigh = kEveryByte * 0xF0;
  return ((word & kHigh) | (((word + kEveryByte * 0x06) & kHigh) >> 4)) == kEveryByte * 0x33;
}

}  // namespace digit_run_detail

inline bool is_digit(int c) { return c >= '0' && c <= '9'; }

// The number of digits "0" to "9" that `text` begins with.
inline std::size_t digit_run_length(std::string_view text) {
  using namespace digit_run_detail;
  std::size_t n = 0;
  while (text.size() - n >= 8 && eight_digits(word_at(text, n))) n += 8;
  while (n < text.size() && is_digit(text[n])) ++n;
  return n;
}

// The number of "0" that `text` begins with.
inline std::size_t zero_run_length(std::string_view text) {
  using namespace digit_run_detail;
  std::size_t n = 0;
  while (text.size() - n >= 8 && word_at(text, n) == kEveryByte * '0') n += 8;
  while (n < text.size() && text[n] == '0') ++n;
  return n;
}

}  // namespace aircoil
