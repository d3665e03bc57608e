#include "console/posix_io.h"

#include <poll.h>

#include <cerrno>

namespace aircoil {

bool write_all(WriteFn write, int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

ssize_t read_retrying(ReadFn read, int fd, char* buf, std::size_t count) {
  for (;;) {
    const ssize_t n = read(fd, buf, count);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return n;
    // A parent left the file description non-blocking: nothing has come yet,
    // which is not the end of the input. Wait for it as a blocking read would.
    pollfd p{fd, POLLIN, 0};
    int ready = 0;
    do {
      ready = poll(&p, 1, -1);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0) return -1;
  }
}

}  // namespace aircoil
