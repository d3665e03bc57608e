// Stand-ins for read(2) and write(2): a script of what each call does, and
// a record of what was handed on.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace aircoil::testing_posix {

// One scripted call: `accept` bytes at most (-1: all), or fail with `error`.
struct Call {
  ssize_t accept = -1;
  int error = 0;
};

struct FakeWrite {
  std::deque<Call> script;          // used up front to back; empty means accept all
  std::vector<std::string> writes;  // what each successful call took
  std::string all() const {
    std::string s;
    for (const auto& w : writes) s += w;
    return s;
  }
};

inline FakeWrite* fake_write = nullptr;

inline ssize_t write_fake(int /*fd*/, const void* buf, std::size_t count) {
  Call call;
  if (!fake_write->script.empty()) {
    call = fake_write->script.front();
    fake_write->script.pop_front();
  }
  if (call.error != 0) {
    errno = call.error;
    return -1;
  }
  const std::size_t n =
      call.accept < 0 ? count : std::min(count, static_cast<std::size_t>(call.accept));
  fake_write->writes.emplace_back(static_cast<const char*>(buf), n);
  return static_cast<ssize_t>(n);
}

// Input as pieces: each read(2) gets the next piece (cut to the size asked
// for), an error, or, when the pieces are used up, the end of input.
struct Piece {
  std::string bytes;
  int error = 0;
};

struct FakeRead {
  std::deque<Piece> pieces;
  int calls = 0;
};

inline FakeRead* fake_read = nullptr;

inline ssize_t read_fake(int /*fd*/, void* buf, std::size_t count) {
  ++fake_read->calls;
  if (fake_read->pieces.empty()) return 0;
  Piece& piece = fake_read->pieces.front();
  if (piece.error != 0) {
    errno = piece.error;
    fake_read->pieces.pop_front();
    return -1;
  }
  const std::size_t n = std::min(count, piece.bytes.size());
  std::memcpy(buf, piece.bytes.data(), n);
  piece.bytes.erase(0, n);
  if (piece.bytes.empty()) fake_read->pieces.pop_front();
  return static_cast<ssize_t>(n);
}

}  // namespace aircoil::testing_posix
