#include "console/posix_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <string>

#include "fake_posix.h"

namespace aircoil {
namespace {

using testing_posix::FakeRead;
using testing_posix::Piece;

// A pipe whose read end a parent left non-blocking.
class NonBlockingPipe : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(fds_.data()), 0);
    ASSERT_EQ(fcntl(fds_[0], F_SETFL, fcntl(fds_[0], F_GETFL) | O_NONBLOCK), 0);
  }
  void TearDown() override {
    for (const int fd : fds_) {
      if (fd >= 0) close(fd);
    }
  }
  void close_writer() {
    close(fds_[1]);
    fds_[1] = -1;
  }
  int reader() const { return fds_[0]; }
  int writer() const { return fds_[1]; }

 private:
  std::array<int, 2> fds_{-1, -1};
};

// The late writer: a timer's signal handler, not a second thread or a
// child, which an emulated 32-bit x86 does not run dependably.
int late_writer = -1;
void write_late(int /*signal*/) {
  [[maybe_unused]] const ssize_t n = write(late_writer, "20\n", 3);
}

// Nothing there yet is not the end: the read waits for what comes later,
// and the signal that brings it does not end the wait either.
TEST_F(NonBlockingPipe, ReadWaitsForLateInput) {
  late_writer = writer();
  struct sigaction late {};
  late.sa_handler = write_late;
  sigemptyset(&late.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGALRM, &late, &before), 0);
  itimerval in_50ms{};
  in_50ms.it_value.tv_usec = 50000;
  ASSERT_EQ(setitimer(ITIMER_REAL, &in_50ms, nullptr), 0);

  std::array<char, 16> buf{};
  const ssize_t n = read_retrying(::read, reader(), buf.data(), buf.size());
  sigaction(SIGALRM, &before, nullptr);
  ASSERT_EQ(n, 3);
  EXPECT_EQ(std::string(buf.data(), 3), "20\n");
}

TEST_F(NonBlockingPipe, EndOfInputIsStillTheEnd) {
  close_writer();
  std::array<char, 16> buf{};
  EXPECT_EQ(read_retrying(::read, reader(), buf.data(), buf.size()), 0);
}

// EAGAIN and EWOULDBLOCK (the same number on Linux) and an interrupted call
// in between are all retried; the poll waits on a descriptor with input.
TEST_F(NonBlockingPipe, WouldBlockAndInterruptedAreRetried) {
  ASSERT_EQ(write(writer(), "x", 1), 1);
  FakeRead source;
  source.pieces = {Piece{"", EAGAIN}, Piece{"", EINTR}, Piece{"", EWOULDBLOCK}, Piece{"5\n"}};
  testing_posix::fake_read = &source;
  std::array<char, 16> buf{};
  const ssize_t n = read_retrying(testing_posix::read_fake, reader(), buf.data(), buf.size());
  testing_posix::fake_read = nullptr;
  ASSERT_EQ(n, 2);
  EXPECT_EQ(std::string(buf.data(), 2), "5\n");
  EXPECT_EQ(source.calls, 4);
}

TEST(ReadRetrying, OtherErrorsAreFailures) {
  FakeRead source;
  source.pieces = {Piece{"", EIO}, Piece{"5\n"}};
  testing_posix::fake_read = &source;
  std::array<char, 16> buf{};
  EXPECT_LT(read_retrying(testing_posix::read_fake, 0, buf.data(), buf.size()), 0);
  testing_posix::fake_read = nullptr;
  EXPECT_EQ(source.calls, 1);
}

}  // namespace
}  // namespace aircoil
