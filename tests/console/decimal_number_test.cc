// Correct rounding of typed numbers, checked through the reader so that the
// grammar and the conversion are tested together.

#include <gtest/gtest.h>

#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <random>
#include <string>

#include "console/in_stream.h"
#include "fake_posix.h"

namespace {
// Every allocation of the test binary is counted, so a test can show that
// reading a number, however long, allocates nothing.
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t /*size*/) noexcept { std::free(p); }

namespace aircoil {
namespace {

using testing_posix::FakeRead;
using testing_posix::Piece;

constexpr float kMax = std::numeric_limits<float>::max();

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

float read_text(const std::string& text) {
  FakeRead source;
  testing_posix::fake_read = &source;
  source.pieces.push_back(Piece{text + "\n"});
  InStream in(0, nullptr, testing_posix::read_fake);
  float v = std::numeric_limits<float>::quiet_NaN();
  in >> v;
  testing_posix::fake_read = nullptr;
  EXPECT_FALSE(in.fail()) << text.substr(0, 80);
  return v;
}

struct Row {
  std::string text;
  std::uint32_t bits;
};

// Decimals on or next to a halfway point between two floats: one rounding
// to nearest, ties to even, never through double first.
TEST(DecimalRounding, HalfwayCases) {
  const std::string half_subnormal =
      "0.000000000000000000000000000000000000000000000700649232162408535461864791644958065640"
      "130970938257885878534141944895541342930300743319094181060791015625";
  const std::string three_halves_subnormal =
      "0.000000000000000000000000000000000000000000002101947696487225606385594374934874196920"
      "392912814773657635602425834686624028790902229957282543182373046875";
  // clang-format off
  const Row rows[] = {
    // 1 + 2^-24 lies halfway between 1 and 1 + 2^-23: even is 1.
    {"1.000000059604644775390625",             0x3F800000U},
    {"1.0000000596046447753906250000000000000000000000001", 0x3F800001U},
    {"1.000000059604644775390624999999999999", 0x3F800000U},
    // 1 + 3 * 2^-24: halfway between odd and even, up to the even one.
    {"1.000000178813934326171875",             0x3F800002U},
    // Through double this rounds twice: to 1 + 2^-24 exactly, then to 1.
    {"1.00000005960464477539062500000001",     0x3F800001U},
    // Half the smallest subnormal: the tie goes to zero; a hair more is not.
    {half_subnormal,                           0x00000000U},
    {half_subnormal + "0000000000000000000001", 0x00000001U},
    // 1.5 times the smallest subnormal, written with 150 digits: up to 2.
    {three_halves_subnormal,                   0x00000002U},
    {"1.4e-45",                                0x00000001U},
    {"1.17549435e-38",                         0x00800000U},
    // The largest finite float, and numbers just around it.
    {"340282346638528859811704183484516925440", 0x7F7FFFFFU},
    {"3.4028234e38",                           0x7F7FFFFFU},
    {"3.40282356779733661637539395458142568448e38", 0x7F7FFFFFU},  // halfway to 2^128
    {"3.402823567797336616375393954581425684481e38", 0x7F7FFFFFU},
    {"-3.5e38",                                0xFF7FFFFFU},
    {"3.4028232635611926e38",                  0x7F7FFFFEU},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text.substr(0, 60));
    EXPECT_EQ(bits(read_text(row.text)), row.bits) << std::hex << bits(read_text(row.text));
  }
}

// A line of a million digits, or an exponent of a thousand, reads as a short
// one would.
TEST(DecimalLongInput, ManyDigitsAndHugeExponents) {
  const std::string zeros(1000000, '0');
  const std::string nines(1000, '9');
  // clang-format off
  const Row rows[] = {
    {"1.000000059604644775390625" + zeros,        0x3F800000U},
    {"1.000000059604644775390625" + zeros + "1",  0x3F800001U},
    {zeros + "12.5",                              bits(12.5F)},
    {"1" + zeros,                                 bits(kMax)},
    {"0." + zeros + "25e1000001",                 bits(2.5F)},
    {"25" + zeros + "e-1000001",                  bits(2.5F)},
    {"1e" + std::string(999, '0') + "5",          bits(100000.0F)},
    {"1e" + nines,                                bits(kMax)},
    {"-1e" + nines,                               bits(-kMax)},
    {"1e-" + nines,                               bits(0.0F)},
    {"-1e-" + nines,                              bits(-0.0F)},
    {"0e" + nines,                                bits(0.0F)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text.substr(0, 40) + "...");
    EXPECT_EQ(bits(read_text(row.text)), row.bits);
  }
}

// Ten million digits arrive through 512-byte reads; the reader keeps a fixed
// number of them and allocates nothing, whatever the length.
TEST(DecimalLongInput, ReadingAllocatesNothing) {
  static std::size_t left = 0;
  left = 10'000'000;
  const auto digits = [](int, void* buf, std::size_t count) -> ssize_t {
    auto* p = static_cast<char*>(buf);
    if (left == 0) {
      *p = '\n';
      return 1;
    }
    const std::size_t n = std::min(count, left);
    std::memset(p, '7', n);
    left -= n;
    return static_cast<ssize_t>(n);
  };
  InStream in(0, nullptr, digits);
  float v = 0;
  const std::size_t before = allocations;
  in >> v;
  EXPECT_EQ(allocations, before);
  EXPECT_EQ(v, kMax);
}

// An independent reference: the C library's strtof in the C locale on the
// same text, with the clamp above the largest float that the reader adds.
float reference(const std::string& text) {
  const float v = std::strtof(text.c_str(), nullptr);
  if (std::isinf(v)) return std::copysign(kMax, v);
  return v;
}

TEST(DecimalRounding, AgreesWithStrtofOnRandomDecimals) {
  std::setlocale(LC_NUMERIC, "C");
  std::mt19937_64 random(20261222);
  int failures = 0;
  for (int i = 0; i < 100000 && failures < 5; ++i) {
    std::string text = (random() % 2 != 0) ? "-" : "";
    const int digits = 1 + static_cast<int>(random() % 40);
    const int point = static_cast<int>(random() % (digits + 1));
    for (int k = 0; k < digits; ++k) {
      if (k == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    text += "e" + std::to_string(static_cast<int>(random() % 100) - 60);
    const float got = read_text(text);
    const float want = reference(text);
    if (bits(got) != bits(want)) {
      ++failures;
      ADD_FAILURE() << text << std::hex << ": 0x" << bits(got) << " vs 0x" << bits(want);
    }
  }
}

}  // namespace
}  // namespace aircoil
