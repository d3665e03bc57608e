// The two system calls under the streams, behind function pointers so that
// tests can inject an interrupted call, a short write or a failure.
#pragma once

#include <sys/types.h>

#include <cstddef>

namespace aircoil {

using ReadFn = ssize_t (*)(int fd, void* buf, std::size_t count);
using WriteFn = ssize_t (*)(int fd, const void* buf, std::size_t count);

// Writes all of [data, data + size), retrying an interrupted call and the
// rest after a partial one; on a non-blocking descriptor that has no room
// yet it waits (poll) for room and writes on, so the caller sees a blocking
// write. False when a write fails for good (a full disk, a closed pipe, a
// file size limit, a device error) or accepts nothing; the failure is then
// recorded for the program's end (lost_write_error).
bool write_all(WriteFn write, int fd, const char* data, std::size_t size);

// The errno of the first write that failed for good, on any descriptor,
// since the start (or the last forget_lost_writes); 0 while none has.
// Output that did not arrive must not end the program as a success.
int lost_write_error();

// Forgets every failure recorded so far; for tests.
void forget_lost_writes();

// From now on every write_all to standard descriptor `fd` (0, 1 or 2) fails
// at once with `error`, recorded as any failed write is, and nothing is
// written: for a descriptor that a parent left closed, whose output is lost
// even though /dev/null now holds its place. An error of 0 lets writes
// through again (for tests).
void refuse_writes(int fd, int error);

// One read, retried while it is interrupted; on a non-blocking descriptor
// that has nothing yet it waits (poll) for input and reads again, so the
// caller sees a blocking read. A negative result is a failure.
ssize_t read_retrying(ReadFn read, int fd, char* buf, std::size_t count);

}  // namespace aircoil
