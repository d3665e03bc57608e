/*
 * Retries calls that a signal interrupts; writing also resumes after partial transfers.
 */
#include "dialogue/posix_io.h"

#include <cerrno>

namespace aircoil {

bool write_all(WriteFn write, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    // Zero fails too: retrying without progress could loop forever.
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

ssize_t read_retrying(ReadFn read, int fd, char* buf, std::size_t count) {
  for (;;) {
    const ssize_t n = read(fd, buf, count);
    // Short counts and 0 return unchanged.
    if (n >= 0 || errno != EINTR) return n;
  }
}

}  // namespace aircoil
