/*
 * Turns text, integers and floats into bytes and gathers them in one fixed buffer, which flush
 * empties through write_all. Each operator ends in put, which flushes when the buffer fills, and
 * after each item when unit-buffered.
 */
#include "console/out_stream.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>

#include "console/float_text.h"

namespace aircoil {

OutStream::OutStream(int fd, WriteFn write) : fd_(fd), write_(write != nullptr ? write : ::write) {}

void OutStream::configure(Charset charset, bool unit_buffered) {
  charset_ = charset;
  unit_buffered_ = unit_buffered;
}

OutStream& OutStream::operator<<(std::string_view text) {
  encoded_.clear();
  encode(text, charset_, encoded_);
  put(encoded_);
  return *this;
}

OutStream& OutStream::operator<<(int value) {
  // -32768 is the longest turn count; an int needs at most 11 bytes.
  std::array<char, 12> digits{};
  const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  put({digits.data(), static_cast<std::size_t>(r.ptr - digits.data())});
  return *this;
}

OutStream& OutStream::operator<<(float value) {
  put(FloatText(value).view());
  return *this;
}

void OutStream::put(std::string_view bytes) {
  if (failed_) return;
  while (!bytes.empty()) {
    // With 500 bytes held, a 20-byte text puts in 12, flushes at 512, then copies the other 8.
    const std::size_t n = std::min(bytes.size(), kBufferSize - held_);
    std::copy_n(bytes.data(), n, buffer_.data() + held_);
    held_ += n;
    bytes.remove_prefix(n);
    if (held_ == kBufferSize) flush();
    if (failed_) return;
  }
  if (unit_buffered_) flush();
}

void OutStream::flush() {
  if (held_ == 0) return;
  if (!failed_ && !write_all(write_, fd_, buffer_.data(), held_)) failed_ = true;
  // Emptied even after a failed write, so held_ is below kBufferSize whenever put computes n.
  held_ = 0;
}

}  // namespace aircoil
