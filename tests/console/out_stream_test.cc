#include "console/out_stream.h"

#include <gtest/gtest.h>

#include <string>

#include "fake_posix.h"

namespace aircoil {
namespace {

using testing_posix::Call;
using testing_posix::FakeWrite;

class OutStreamTest : public testing::Test {
 protected:
  void SetUp() override { testing_posix::fake_write = &sink; }
  void TearDown() override { testing_posix::fake_write = nullptr; }

  OutStream stream(bool unit_buffered, Charset charset = Charset::utf8) {
    OutStream s(1, testing_posix::write_fake);
    s.configure(charset, unit_buffered);
    return s;
  }

  FakeWrite sink;
};

// On a terminal each text, integer and number is on the screen at once.
TEST_F(OutStreamTest, UnitBufferedHandsOnEveryOutput) {
  OutStream out = stream(true);
  out << "A menetszám : " << 298 << "\n";
  ASSERT_EQ(sink.writes.size(), 3U);
  EXPECT_EQ(sink.writes[0], "A menetszám : ");
  EXPECT_EQ(sink.writes[1], "298");
  EXPECT_EQ(sink.writes[2], "\r\n");
}

// Into a file output collects and goes out in whole buffers.
TEST_F(OutStreamTest, BufferedHandsOnWhenFullAndOnFlush) {
  OutStream out = stream(false);
  const std::string line(100, 'x');
  for (int i = 0; i < 6; ++i) out << line;
  ASSERT_EQ(sink.writes.size(), 1U);
  EXPECT_EQ(sink.writes[0].size(), OutStream::kBufferSize);
  out.flush();
  ASSERT_EQ(sink.writes.size(), 2U);
  EXPECT_EQ(sink.writes[1].size(), 600 - OutStream::kBufferSize);
  out.flush();
  EXPECT_EQ(sink.writes.size(), 2U) << "nothing held, nothing written";
}

TEST_F(OutStreamTest, TextIsEncodedOnTheWayOut) {
  OutStream out = stream(false, Charset::cp852);
  out << " méter"
      << "\n";
  out.flush();
  EXPECT_EQ(sink.all(), " m\x82ter\r\n");
}

TEST_F(OutStreamTest, Integers) {
  OutStream out = stream(false);
  out << 298 << " " << 0 << " " << -32768 << " " << 32767;
  out.flush();
  EXPECT_EQ(sink.all(), "298 0 -32768 32767");
}

TEST_F(OutStreamTest, FloatsUseTheSixDigitRule) {
  OutStream out = stream(false);
  out << 20.121885F << " " << 0.0001F;
  out.flush();
  EXPECT_EQ(sink.all(), "20.121885 1e-04");
}

TEST_F(OutStreamTest, InterruptedWriteIsRetried) {
  sink.script = {Call{-1, EINTR}, Call{}};
  OutStream out = stream(true);
  out << "abc";
  EXPECT_FALSE(out.failed());
  EXPECT_EQ(sink.all(), "abc");
}

// A partial write is continued; only a write that takes nothing or fails
// ends the stream, as the full disk does with its second write.
TEST_F(OutStreamTest, PartialWriteIsContinued) {
  sink.script = {Call{2}, Call{}};
  OutStream out = stream(true);
  out << "abcdef";
  EXPECT_FALSE(out.failed());
  EXPECT_EQ(sink.all(), "abcdef");
}

TEST_F(OutStreamTest, FailedWriteDropsEverythingAfterSilently) {
  sink.script = {Call{3}, Call{-1, ENOSPC}};
  OutStream out = stream(true);
  out << "abcdef";
  EXPECT_TRUE(out.failed());
  out << "more" << 1 << 2.5F;
  out.flush();
  EXPECT_EQ(sink.all(), "abc");
}

}  // namespace
}  // namespace aircoil
