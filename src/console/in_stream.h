// `cin`: numbers read from standard input through one buffer, with the two
// sticky flags that decide the rest of a run after a bad entry.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "console/decimal_number.h"
#include "console/posix_io.h"

namespace aircoil {

class OutStream;

class InStream {
 public:
  static constexpr std::size_t kBufferSize = 512;

  // `tie` is flushed before every read that may wait.
  explicit InStream(int fd, OutStream* tie = nullptr, ReadFn read = nullptr);

  // Reads one number into `value`. Once a flag is set it does nothing: no
  // wait, no flush, `value` unchanged. On failure `value` is unchanged too.
  InStream& operator>>(float& value);

  // Whether the last number read stood for one outside the float range,
  // which `value` holds as the largest float or zero.
  FloatRange range() const { return range_; }

  bool fail() const { return failed_; }
  bool eof() const { return eof_; }

  // The bytes taken into the buffer that no read has used yet.
  std::string_view unread() const { return {buffer_.data() + pos_, size_ - pos_}; }

 private:
  static constexpr int kEnd = -1;

  int peek();
  void take() { ++pos_; }
  void fill();
  // Takes the digits at the read position, refilling the buffer as it runs
  // empty, and hands each stretch of them in the buffer to `add`. True if
  // there was at least one.
  template <class Add>
  bool take_digits(Add add);

  int fd_;
  OutStream* tie_;
  ReadFn read_;
  std::array<char, kBufferSize> buffer_{};
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool source_ended_ = false;  // read() gave 0, an error, or a 1A byte came
  bool failed_ = false;
  bool eof_ = false;
  FloatRange range_ = FloatRange::inside;
};

}  // namespace aircoil
