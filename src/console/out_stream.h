// `cout` and the standard error stream: text, integers and floats written as
// bytes in the terminal's encoding with CR LF line ends, over write(2).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "console/charset.h"
#include "console/posix_io.h"

namespace aircoil {

class OutStream {
 public:
  static constexpr std::size_t kBufferSize = 512;

  explicit OutStream(int fd, WriteFn write = nullptr);

  // Unit-buffered: each text, integer or number is handed on as soon as it
  // is formatted. Otherwise output collects until the buffer is full.
  void configure(Charset charset, bool unit_buffered);

  OutStream& operator<<(std::string_view text);
  OutStream& operator<<(int value);
  OutStream& operator<<(float value);

  // Hands on whatever is held; returns at once when nothing is.
  void flush();

  // After a failed write every later output is dropped without notice; the
  // failure itself is recorded (write_all) for the program's end.
  bool failed() const { return failed_; }

 private:
  void put(std::string_view bytes);

  int fd_;
  WriteFn write_;
  Charset charset_ = Charset::utf8;
  bool unit_buffered_ = false;
  bool failed_ = false;
  std::array<char, kBufferSize> buffer_{};
  std::size_t held_ = 0;
  std::string encoded_;  // reused, so steady output allocates nothing
};

}  // namespace aircoil
