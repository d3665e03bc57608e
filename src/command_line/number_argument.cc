#include "command_line/number_argument.h"

#include <sys/types.h>

#include <algorithm>
#include <cstring>

#include "console/in_stream.h"

namespace aircoil {

namespace {

// The reader takes its bytes through a plain function pointer, so the text
// it is to read waits here for the length of one call, one for each
// thread (--batch reads its lines on several).
thread_local std::string_view pending;

ssize_t read_pending(int /*fd*/, void* buf, std::size_t count) {
  const std::size_t n = std::min(count, pending.size());
  std::memcpy(buf, pending.data(), n);
  pending.remove_prefix(n);
  return static_cast<ssize_t>(n);
}

// Every character a number can hold. Checked first, so that neither a blank
// (which the reader skips) nor a byte that the reader treats as a line end
// or the end of input (CR, 1A) can pass for part of a number.
bool in_number(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

}  // namespace

std::optional<float> number_argument(std::string_view text) {
  const std::optional<NumberArgument> number = number_argument_in_range(text);
  if (!number) return std::nullopt;
  return number->value;
}

std::optional<NumberArgument> number_argument_in_range(std::string_view text) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), in_number)) return std::nullopt;
  pending = text;
  InStream in{-1, nullptr, read_pending};
  float value = 0;
  in >> value;
  // The reader stops at the first character that does not fit; a number as
  // a whole leaves nothing behind.
  const bool whole = !in.fail() && in.unread().empty() && pending.empty();
  pending = {};
  if (!whole) return std::nullopt;
  return NumberArgument{value, in.range()};
}

}  // namespace aircoil
