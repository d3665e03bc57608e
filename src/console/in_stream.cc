#include "console/in_stream.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "console/decimal_number.h"
#include "console/digit_run.h"
#include "console/out_stream.h"

namespace aircoil {

namespace {

constexpr char kEndOfFile = '\x1A';

// Exactly these six bytes; the accented letters above 7F are not space.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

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
    char* const begin = buffer_.data();
    size_ = static_cast<std::size_t>(n);
    if (const void* eof = std::memchr(begin, kEndOfFile, size_); eof != nullptr) {
      size_ = static_cast<std::size_t>(static_cast<const char*>(eof) - begin);
      source_ended_ = true;
    }
    // Carriage returns are dropped, so every line ends in a single line feed.
    if (void* cr = std::memchr(begin, '\r', size_); cr != nullptr) {
      char* const end = std::remove(static_cast<char*>(cr), begin + size_, '\r');
      size_ = static_cast<std::size_t>(end - begin);
    }
  }
}

int InStream::peek() {
  if (pos_ == size_) fill();
  if (pos_ == size_) return kEnd;
  return static_cast<unsigned char>(buffer_[pos_]);
}

template <class Add>
bool InStream::take_digits(Add add) {
  bool any = false;
  for (;;) {
    if (pos_ == size_) fill();
    const std::string_view run(buffer_.data() + pos_, digit_run_length(unread()));
    if (run.empty()) return any;
    add(run);
    pos_ += run.size();
    any = true;
    // A run that stops short of the buffer's end stops at a non-digit.
    if (pos_ != size_) return true;
  }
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
  }
  bool any_digit = take_digits([&](std::string_view run) { number.add_integer_digits(run); });
  c = peek();
  if (c == '.') {
    take();
    if (take_digits([&](std::string_view run) { number.add_fraction_digits(run); })) {
      any_digit = true;
    }
    c = peek();
  }
  bool fits = any_digit;
  if (any_digit && (c == 'e' || c == 'E')) {
    take();
    c = peek();
    if (c == '+' || c == '-') {
      if (c == '-') number.set_exponent_negative();
      take();
    }
    fits = take_digits([&](std::string_view run) { number.add_exponent_digits(run); });
    c = peek();
  }

  if (!fits) {
    failed_ = true;
    eof_ = c == kEnd;
    return *this;
  }
  const DecimalNumber::Rounded rounded = number.rounded();
  value = rounded.value;
  range_ = rounded.range;
  return *this;
}

}  // namespace aircoil
