// The two system calls under the streams, behind function pointers so that
// tests can inject an interrupted call, a short write or a failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace aircoil {

using ReadFn = ssize_t (*)(int fd, void* buf, std::size_t count);
using WriteFn = ssize_t (*)(int fd, const void* buf, std::size_t count);

// Writes all of [data, data + size), retrying an interrupted call and the
// rest after a partial one. False when a write fails or accepts nothing, as
// on a full disk.
bool write_all(WriteFn write, int fd, const char* data, std::size_t size);

// One read, retried while it is interrupted; on a non-blocking descriptor
// that has nothing yet it waits (poll) for input and reads again, so the
// caller sees a blocking read. A negative result is a failure.
ssize_t read_retrying(ReadFn read, int fd, char* buf, std::size_t count);

}  // namespace aircoil
