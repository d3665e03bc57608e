// The number reader fed arbitrary bytes as its standard input, read value
// after value until a flag settles. Every accepted number must store exactly
// what the C library's strtof makes of the same text, clamped at the largest
// float; every failure must leave the variable as it was.
#include <sys/types.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "console/in_stream.h"

namespace {

const std::uint8_t* input = nullptr;
std::size_t input_size = 0;
std::size_t offset = 0;  // bytes handed to the reader so far

// The input in pieces of varying size, as a pipe delivers it.
ssize_t read_input(int /*fd*/, void* buf, std::size_t count) {
  if (offset == input_size) return 0;
  std::size_t n = std::min(count, input_size - offset);
  n = std::min<std::size_t>(n, 1 + input[offset] % 97);
  std::memcpy(buf, input + offset, n);
  offset += n;
  return static_cast<ssize_t>(n);
}

// The stream as the reader sees it: everything before the first 1A, without
// carriage returns.
std::string seen_stream(std::size_t upto) {
  std::string s;
  for (std::size_t i = 0; i < upto; ++i) {
    if (input[i] == 0x1A) break;
    if (input[i] != '\r') s += static_cast<char>(input[i]);
  }
  return s;
}

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

float reference(const std::string& text) {
  const float v = std::strtof(text.c_str(), nullptr);
  return std::isinf(v) ? std::copysign(std::numeric_limits<float>::max(), v) : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  input = data;
  input_size = size;
  offset = 0;
  aircoil::InStream in(0, nullptr, read_input);

  std::size_t used = 0;  // position in the seen stream before the read
  for (int reads = 0; !in.fail() && !in.eof(); ++reads) {
    if (reads > 100000) std::abort();  // a read that takes nothing loops
    const float before = 12345.0F;
    float v = before;
    in >> v;
    const std::string stream = seen_stream(offset);
    const std::size_t after = stream.size() - in.unread().size();
    if (in.fail()) {
      if (std::bit_cast<std::uint32_t>(v) != std::bit_cast<std::uint32_t>(before)) std::abort();
      break;
    }
    std::string text = stream.substr(used, after - used);
    std::size_t start = 0;
    while (start < text.size() && is_space(text[start])) ++start;
    text.erase(0, start);
    if (text.empty()) std::abort();
    // Only the number's own characters are taken.
    if (text.find_first_not_of("+-.0123456789eE") != std::string::npos) std::abort();
    if (std::bit_cast<std::uint32_t>(v) != std::bit_cast<std::uint32_t>(reference(text))) {
      std::abort();
    }
    used = after;
  }
  return 0;
}
