#include "console/posix_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <deque>
#include <string>

#include "fake_posix.h"

namespace aircoil {
namespace {

using testing_posix::Call;
using testing_posix::FakeRead;
using testing_posix::FakeWrite;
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

int drained_reader = -1;
volatile std::size_t drained = 0;
void drain(int /*signal*/) {
  std::array<char, 65536> buf{};
  const ssize_t n = read(drained_reader, buf.data(), buf.size());
  if (n > 0) drained = drained + static_cast<std::size_t>(n);
}

// A pipe whose write end a parent left non-blocking, full to the brim, and
// a reader that a timer's signal brings every 5 ms to take what is there.
class FullNonBlockingPipe : public NonBlockingPipe {
 protected:
  void SetUp() override {
    NonBlockingPipe::SetUp();
    forget_lost_writes();
    ASSERT_EQ(fcntl(writer(), F_SETFL, fcntl(writer(), F_GETFL) | O_NONBLOCK), 0);
    const std::array<char, 4096> filler{};
    while (write(writer(), filler.data(), filler.size()) > 0) held += filler.size();
    ASSERT_EQ(errno, EAGAIN);
    drained_reader = reader();
    drained = 0;
  }
  std::size_t held = 0;
};

// No room is not a failure: the write waits for the reader and goes on,
// through the interruptions of the reader's own signal, until all is out.
TEST_F(FullNonBlockingPipe, WriteWaitsForRoom) {
  struct sigaction reader_action {};
  reader_action.sa_handler = drain;
  sigemptyset(&reader_action.sa_mask);
  struct sigaction before {};
  ASSERT_EQ(sigaction(SIGALRM, &reader_action, &before), 0);
  itimerval every_5ms{};
  every_5ms.it_value.tv_usec = 5000;
  every_5ms.it_interval.tv_usec = 5000;
  ASSERT_EQ(setitimer(ITIMER_REAL, &every_5ms, nullptr), 0);

  const std::string data(3 * held, 'a');
  const bool written = write_all(::write, writer(), data.data(), data.size());
  const itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  sigaction(SIGALRM, &before, nullptr);
  EXPECT_TRUE(written);
  EXPECT_EQ(lost_write_error(), 0);
  drain(0);
  EXPECT_EQ(drained, held + data.size());
}

// The failures that are for good, each recorded for the end; the first one
// is the one reported.
TEST(WriteAll, FailuresAreRecorded) {
  struct Case {
    const char* name;
    std::deque<Call> script;
    int recorded;
  };
  // clang-format off
  const Case cases[] = {
    // name                        script                                     recorded
    {"a full disk",                {Call{2}, Call{-1, ENOSPC}},               ENOSPC},
    {"a closed pipe",              {Call{-1, EPIPE}},                         EPIPE},
    {"the file size limit",        {Call{-1, EFBIG}},                         EFBIG},
    {"a device error",             {Call{-1, EINTR}, Call{-1, EIO}},          EIO},
    {"a write that takes nothing", {Call{0}},                                 EIO},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forget_lost_writes();
    FakeWrite sink;
    sink.script = c.script;
    testing_posix::fake_write = &sink;
    EXPECT_FALSE(write_all(testing_posix::write_fake, 1, "abcdef", 6));
    EXPECT_EQ(lost_write_error(), c.recorded);
    sink.script = {Call{-1, ENOSPC}};
    EXPECT_FALSE(write_all(testing_posix::write_fake, 1, "abcdef", 6));
    EXPECT_EQ(lost_write_error(), c.recorded) << "the first failure stays";
    testing_posix::fake_write = nullptr;
  }
  forget_lost_writes();
}

// A standard output a parent left closed: nothing reaches the /dev/null in
// its place, the loss is recorded, and the other descriptors write on.
TEST(WriteAll, RefusedDescriptorWritesNothing) {
  forget_lost_writes();
  FakeWrite sink;
  sink.script = {Call{}, Call{}};
  testing_posix::fake_write = &sink;
  refuse_writes(1, EBADF);
  EXPECT_FALSE(write_all(testing_posix::write_fake, 1, "abcdef", 6));
  EXPECT_EQ(lost_write_error(), EBADF);
  EXPECT_TRUE(write_all(testing_posix::write_fake, 2, "ghi", 3));
  EXPECT_EQ(sink.all(), "ghi");
  refuse_writes(1, 0);
  EXPECT_TRUE(write_all(testing_posix::write_fake, 1, "jk", 2));
  EXPECT_EQ(sink.all(), "ghijk");
  testing_posix::fake_write = nullptr;
  forget_lost_writes();
}

TEST(WriteAll, WouldBlockWaitsThenWritesTheRest) {
  forget_lost_writes();
  std::array<int, 2> fds{};
  ASSERT_EQ(pipe(fds.data()), 0);
  FakeWrite sink;
  sink.script = {Call{2}, Call{-1, EAGAIN}, Call{-1, EWOULDBLOCK}, Call{}};
  testing_posix::fake_write = &sink;
  // The wait is on a pipe with room, so poll returns at once.
  EXPECT_TRUE(write_all(testing_posix::write_fake, fds[1], "abcdef", 6));
  testing_posix::fake_write = nullptr;
  EXPECT_EQ(sink.all(), "abcdef");
  EXPECT_EQ(lost_write_error(), 0);
  close(fds[0]);
  close(fds[1]);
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
