#include "dialogue/in_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "dialogue/decimal_number.h"
#include "dialogue/out_stream.h"

namespace aircoil {

namespace {

constexpr char kEndOfFile = '\x1A';

// Exactly these six bytes; the accented letters above 7F are not space.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

}  // namespace

InStream::InStream(int fd, OutStream* tie, ReadFn read)
    : fd_(fd), tie_(tie), read_(read != nullptr ? read : ::read) {}

// Refills the empty buffer with the next piece of input: a typed line at a
// terminal, up to kBufferSize bytes from a file or a pipe.
void InStream::fill() {
  pos_ = 0;
  size_ = 0;
  while (size_ == 0 && !source_ended_) {
    const ssize_t n = read_retrying(read_, fd_, buffer_.data(), buffer_.size());
    if (n <= 0) {
      source_ended_ = true;
      return;
    }
    // A 1A byte ends the input for good; the bytes before it still count.
    auto* end = buffer_.data() + n;
    if (auto* eof = std::find(buffer_.data(), end, kEndOfFile); eof != end) {
      end = eof;
      source_ended_ = true;
    }
    // Carriage returns are dropped, so every line ends in a single line feed.
    end = std::remove(buffer_.data(), end, '\r');
    size_ = static_cast<std::size_t>(end - buffer_.data());
  }
}

int InStream::peek() {
  if (pos_ == size_) fill();
  if (pos_ == size_) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_]);
}

InStream& InStream::operator>>(float& value) {
  if (failed_ || eof_) return *this;
  if (tie_ != nullptr) tie_->flush();

  int c = peek();
  while (is_space(c)) {
    take();
    c = peek();
  }
  if (c == kEnd) {
    failed_ = eof_ = true;
    return *this;
  }

  // Each character is taken only if it fits; the first that does not stays
  // in the buffer for the next read.
  DecimalNumber number;
  if (c == '+' || c == '-') {
    if (c == '-') number.set_negative();
    take();
    c = peek();
  }
  bool any_digit = false;
  for (; is_digit(c); take(), c = peek()) {
    number.add_integer_digit(static_cast<char>(c));
    any_digit = true;
  }
  if (c == '.') {
    take();
    for (c = peek(); is_digit(c); take(), c = peek()) {
      number.add_fraction_digit(static_cast<char>(c));
      any_digit = true;
    }
  }
  bool fits = any_digit;
  if (any_digit && (c == 'e' || c == 'E')) {
    take();
    c = peek();
    if (c == '+' || c == '-') {
      if (c == '-') number.set_exponent_negative();
      take();
      c = peek();
    }
    fits = is_digit(c);
    for (; is_digit(c); take(), c = peek()) number.add_exponent_digit(static_cast<char>(c));
  }

  if (!fits) {
    failed_ = true;
    eof_ = c == kEnd;
    return *this;
  }
  value = number.to_float();
  return *this;
}

}  // namespace aircoil
