#include "console/posix_io.h"

#include <poll.h>

#include <array>
#include <cerrno>
#include <iterator>

namespace aircoil {

namespace {

int first_lost_write = 0;

// The error each standard descriptor's writes fail with, or 0.
std::array<int, 3> refused{};

// Waits until `fd` is ready for `events`, through interrupted waits. A
// parent left the file description non-blocking: no room or no input yet is
// not a failure, and a blocking call would have waited here too. False when
// poll itself fails.
bool wait_until_ready(int fd, short events) {
  pollfd p{fd, events, 0};
  int ready = 0;
  do {
    ready = poll(&p, 1, -1);
  } while (ready < 0 && errno == EINTR);
  return ready >= 0;
}

bool lost(int error) {
  if (first_lost_write == 0) first_lost_write = error;
  return false;
}

}  // namespace

bool write_all(WriteFn write, int fd, const char* data, std::size_t size) {
  if (fd >= 0 && fd < std::ssize(refused) && refused.at(fd) != 0) return lost(refused.at(fd));
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // POLLHUP or POLLERR end the wait as well; the next write then fails
      // with the reason (EPIPE, EIO).
      if (!wait_until_ready(fd, POLLOUT)) return lost(errno);
      continue;
    }
    if (n < 0) return lost(errno);
    // A write that takes nothing of a non-empty buffer would take nothing
    // again: the device has no room and says no more.
    if (n == 0) return lost(EIO);
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

int lost_write_error() { return first_lost_write; }

void forget_lost_writes() { first_lost_write = 0; }

void refuse_writes(int fd, int error) {
  if (fd >= 0 && fd < std::ssize(refused)) refused.at(fd) = error;
}

ssize_t read_retrying(ReadFn read, int fd, char* buf, std::size_t count) {
  for (;;) {
    const ssize_t n = read(fd, buf, count);
    if (n >= 0) return n;
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return n;
    if (!wait_until_ready(fd, POLLIN)) return -1;
  }
}

}  // namespace aircoil
