#include "console/in_stream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "console/out_stream.h"
#include "fake_posix.h"

namespace aircoil {
namespace {

using testing_posix::FakeRead;
using testing_posix::FakeWrite;
using testing_posix::Piece;

constexpr float kStart = 77.0F;  // what the variable holds before a read
constexpr float kMax = std::numeric_limits<float>::max();

class InStreamTest : public testing::Test {
 protected:
  void SetUp() override {
    testing_posix::fake_read = &source;
    testing_posix::fake_write = &sink;
    out.configure(Charset::utf8, false);
  }
  void TearDown() override {
    testing_posix::fake_read = nullptr;
    testing_posix::fake_write = nullptr;
  }

  FakeRead source;
  FakeWrite sink;
  OutStream out{1, testing_posix::write_fake};
  InStream in{0, &out, testing_posix::read_fake};
};

struct Row {
  const char* typed;
  std::optional<float> stored;  // nullopt: the variable is unchanged
  const char* unread;           // what the next read sees first
  bool fail;
  bool eof;
};

// One line typed at a prompt, and what a read makes of it.
// clang-format off
const Row kTyped[] = {
  // typed            stored                   unread      fail   eof
  {"   -12.5e-1\n",   -1.25F,                  "\n",       false, false},
  {".5\n",            0.5F,                    "\n",       false, false},
  {"5.\n",            5.0F,                    "\n",       false, false},
  {"5.e1\n",          50.0F,                   "\n",       false, false},
  {"+7\n",            7.0F,                    "\n",       false, false},
  {"1E+05\n",         100000.0F,               "\n",       false, false},
  {"12abc\n",         12.0F,                   "abc\n",    false, false},
  {"12,5\n",          12.0F,                   ",5\n",     false, false},
  {"1.5.3\n",         1.5F,                    ".3\n",     false, false},
  {"0x10\n",          0.0F,                    "x10\n",    false, false},
  {"12e\n",           std::nullopt,            "\n",       true,  false},
  {"1e+\n",           std::nullopt,            "\n",       true,  false},
  {"abc\n",           std::nullopt,            "abc\n",    true,  false},
  {"-\n",             std::nullopt,            "\n",       true,  false},
  {"- 5\n",           std::nullopt,            " 5\n",     true,  false},
  {".\n",             std::nullopt,            "\n",       true,  false},
  {"inf\n",           std::nullopt,            "inf\n",    true,  false},
  {"\xA1\n",          std::nullopt,            "\xA1\n",   true,  false},
  {"1e39\n",          kMax,                    "\n",       false, false},
  {"-1e39\n",         -kMax,                   "\n",       false, false},
  {"1e-400\n",        0.0F,                    "\n",       false, false},
  {"-1e-50\n",        -0.0F,                   "\n",       false, false},
  {"-0\n",            -0.0F,                   "\n",       false, false},
  {"1e-40\n",         std::bit_cast<float>(0x000116C2U), "\n", false, false},
  {"0e400\n",         0.0F,                    "\n",       false, false},
  {"12\r\n",          12.0F,                   "\n",       false, false},
  {"1\r2.5\r\r\n",    12.5F,                   "\n",       false, false},
  {"\x1A",            std::nullopt,            "",         true,  true},
  {"12\x1A",          12.0F,                   "",         false, false},
  {"",                std::nullopt,            "",         true,  true},
  {"1e",              std::nullopt,            "",         true,  true},
};
// clang-format on

TEST_F(InStreamTest, WhatAReadTakesStoresAndLeaves) {
  for (const Row& row : kTyped) {
    SCOPED_TRACE(testing::PrintToString(std::string(row.typed)));
    FakeRead fresh;
    testing_posix::fake_read = &fresh;
    if (*row.typed != '\0') fresh.pieces.push_back(Piece{row.typed});
    InStream reader(0, nullptr, testing_posix::read_fake);
    float v = kStart;
    reader >> v;
    const float expected = row.stored.value_or(kStart);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v), std::bit_cast<std::uint32_t>(expected))
        << "stored " << v;
    EXPECT_EQ(reader.unread(), row.unread);
    EXPECT_EQ(reader.fail(), row.fail);
    EXPECT_EQ(reader.eof(), row.eof);
  }
}

TEST_F(InStreamTest, WhatIsLeftIsWhereTheNextReadStarts) {
  source.pieces = {Piece{"1.5.3\n"}};
  float a = 0;
  float b = 0;
  in >> a >> b;
  EXPECT_EQ(a, 1.5F);
  EXPECT_EQ(b, 0.3F);
  EXPECT_FALSE(in.fail());
}

TEST_F(InStreamTest, FourValuesOnOneLineNeedOneRead) {
  source.pieces = {Piece{"20 30 0.5 1\n"}};
  float d = 0, l = 0, Cu = 0, L = 0;
  in >> d >> l >> Cu >> L;
  EXPECT_EQ(d, 20.0F);
  EXPECT_EQ(l, 30.0F);
  EXPECT_EQ(Cu, 0.5F);
  EXPECT_EQ(L, 1.0F);
  EXPECT_EQ(source.calls, 1);
  EXPECT_EQ(in.unread(), "\n");
}

// Enter alone is white space: the read waits for the next line.
TEST_F(InStreamTest, EmptyLinesAreSkipped) {
  source.pieces = {Piece{"\n"}, Piece{"  \t\n"}, Piece{"\r\n"}, Piece{"5\n"}};
  float v = 0;
  in >> v;
  EXPECT_EQ(v, 5.0F);
  EXPECT_EQ(source.calls, 4);
}

// After a failure nothing waits, nothing is flushed, nothing changes.
TEST_F(InStreamTest, FailureIsSilentAndLasting) {
  source.pieces = {Piece{"abc\n"}, Piece{"5\n"}};
  float v = kStart;
  in >> v;
  ASSERT_TRUE(in.fail());
  out << "prompt";
  in >> v >> v;
  EXPECT_EQ(v, kStart);
  EXPECT_EQ(source.calls, 1);
  EXPECT_TRUE(sink.writes.empty()) << "a failed read does not flush cout";
}

TEST_F(InStreamTest, PromptIsHandedOnBeforeTheReadWaits) {
  source.pieces = {Piece{"5\n"}};
  out << "Kérem : ";
  float v = 0;
  in >> v;
  EXPECT_EQ(sink.all(), "Kérem : ");
}

TEST_F(InStreamTest, InterruptedReadIsRetriedNotTakenForTheEnd) {
  source.pieces = {Piece{"", EINTR}, Piece{"5\n"}};
  float v = 0;
  in >> v;
  EXPECT_EQ(v, 5.0F);
  EXPECT_FALSE(in.fail());
}

TEST_F(InStreamTest, ReadErrorEndsTheInput) {
  source.pieces = {Piece{"", EIO}, Piece{"5\n"}};
  float v = kStart;
  in >> v;
  EXPECT_EQ(v, kStart);
  EXPECT_TRUE(in.fail());
  EXPECT_TRUE(in.eof());
}

// The bytes before a 1A in its piece count; nothing from it on is read, and
// the descriptor is never read again.
TEST_F(InStreamTest, ControlZEndsTheInputForGood) {
  source.pieces = {Piece{"5 6\x1A 7\n"}, Piece{"8\n"}};
  float a = 0, b = 0, c = kStart;
  in >> a >> b >> c;
  EXPECT_EQ(a, 5.0F);
  EXPECT_EQ(b, 6.0F);
  EXPECT_EQ(c, kStart);
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(source.calls, 1);
}

TEST_F(InStreamTest, EndOfInputIsNeverReadAgain) {
  source.pieces = {Piece{"12"}};
  float a = 0, b = kStart;
  in >> a;
  EXPECT_EQ(a, 12.0F);
  EXPECT_FALSE(in.fail()) << "a number that ends at the end is a success";
  in >> b >> b;
  EXPECT_EQ(b, kStart);
  EXPECT_TRUE(in.fail());
  EXPECT_TRUE(in.eof());
  EXPECT_EQ(source.calls, 2);
}

// A number split across two pieces of a pipe is one number.
TEST_F(InStreamTest, NumberAcrossPieces) {
  source.pieces = {Piece{"12.3"}, Piece{"4e1\n"}};
  float v = 0;
  in >> v;
  EXPECT_EQ(v, 123.4F);
}

// The reader takes the digits of a number in stretches, one for each piece
// of input, so every boundary between pieces must leave the value as it is:
// inside leading zeros, around the last digit that is kept, inside the
// exponent.
TEST(InStreamPieces, WhereverTheInputIsCutTheNumberIsTheSame) {
  const std::string zeros(100, '0');
  struct Case {
    std::string text;
    std::uint32_t bits;
  };
  // clang-format off
  const Case cases[] = {
    {"-000123.456000e-0003",                            std::bit_cast<std::uint32_t>(-0.123456F)},
    {"0.0000000000000000000000000001234e+28",           std::bit_cast<std::uint32_t>(1.234F)},
    {"00000000000000000000000000000000.5",              std::bit_cast<std::uint32_t>(0.5F)},
    {"1e00000000000000000000000000000000038",           std::bit_cast<std::uint32_t>(1e38F)},
    // Halfway between 1 and the next float: only a nonzero digit beyond
    // the 120 kept ones rounds up.
    {"1.000000059604644775390625" + zeros,              0x3F800000U},
    {"1.000000059604644775390625" + zeros + "1",        0x3F800001U},
    {"1000000059604644775390625" + zeros + "1e-125",    0x3F800001U},
  };
  // clang-format on
  for (const Case& c : cases) {
    const std::string line = c.text + "\n";
    for (std::size_t cut = 0; cut <= line.size(); ++cut) {
      SCOPED_TRACE(line.substr(0, cut) + "|" + line.substr(cut, 40));
      FakeRead source;
      testing_posix::fake_read = &source;
      if (cut > 0) source.pieces.push_back(Piece{line.substr(0, cut)});
      if (cut < line.size()) source.pieces.push_back(Piece{line.substr(cut)});
      InStream in(0, nullptr, testing_posix::read_fake);
      float v = kStart;
      in >> v;
      testing_posix::fake_read = nullptr;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(v), c.bits) << "stored " << v;
      EXPECT_FALSE(in.fail());
      EXPECT_EQ(in.unread(), "\n");
    }
  }
}

}  // namespace
}  // namespace aircoil
