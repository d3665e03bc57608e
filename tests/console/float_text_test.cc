#include "console/float_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "emulated_share.h"

namespace aircoil {
namespace {

std::string text(float v) { return std::string(FloatText(v).view()); }

struct Row {
  float value;
  const char* written;
};

// clang-format off
constexpr Row kExamples[] = {
  // value                       written
  {0.0F,                          "0"},
  {-0.0F,                         "0"},
  {0.5F,                          "0.5"},
  {-0.5F,                         "-0.5"},
  {1.0F,                          "1"},
  {0.1F,                          "0.1"},
  {3.14159265F,                   "3.141593"},
  {12.3456789F,                   "12.345679"},
  {123.4F,                        "123.400002"},
  {1234.5678F,                    "1234.567749"},
  {-1234.5F,                      "-1234.5"},
  {123456.0F,                     "123456"},
  {999999.9F,                     "999999.875"},
  {1234567.0F,                    "1234567"},
  {9.9999994F,                    "9.999999"},
  {9.9999996F,                    "10"},
  {0.00012345F,                   "0.000123"},
  {0.0001F,                       "1e-04"},
  {0.00001234F,                   "1.234e-05"},
  {5e-7F,                         "5e-07"},
  {10000000.0F,                   "1e+07"},
  {123456789.0F,                  "1.234568e+08"},
  {1e10F,                         "1e+10"},
  {3.4e38F,                       "3.4e+38"},
  {25.5F,                         "25.5"},
  {1000.0F,                       "1000"},
};
// clang-format on

TEST(FloatText, Examples) {
  for (const Row& row : kExamples) {
    SCOPED_TRACE(row.written);
    EXPECT_EQ(text(row.value), row.written);
  }
}

// The notation follows the exponent of the unrounded value; the rounding
// may then carry into the integer part or the exponent.
TEST(FloatText, RoundingCarries) {
  // 0.999999582767486572265625: fixed, six decimals round up to 1.
  EXPECT_EQ(text(std::bit_cast<float>(0x3F7FFFF9U)), "1");
  // Just below 10^7 is still fixed; the largest float below it is 9999999.
  EXPECT_EQ(text(9999999.0F), "9999999");
  // 99999992 has E = 7: scientific, the mantissa 9.9999992 stays below 10.
  EXPECT_EQ(text(99999992.0F), "9.999999e+07");
  // The float nearest 1e-05 lies just below it: E = -6 and a carry to 1e-05.
  EXPECT_EQ(text(0.00001F), "1e-05");
}

TEST(FloatText, RangeEnds) {
  EXPECT_EQ(text(std::numeric_limits<float>::max()), "3.402823e+38");
  EXPECT_EQ(text(-std::numeric_limits<float>::max()), "-3.402823e+38");
  EXPECT_EQ(text(std::numeric_limits<float>::min()), "1.175494e-38");
  EXPECT_EQ(text(std::numeric_limits<float>::denorm_min()), "1.401298e-45");
  EXPECT_EQ(text(9.99999e-05F), "9.99999e-05");
}

// No exponent to look for: each is its word, with the sign bit's minus,
// whatever the payload of a not-a-number.
TEST(FloatText, NotFinite) {
  // clang-format off
  const Row rows[] = {
    {std::numeric_limits<float>::infinity(),        "inf"},
    {-std::numeric_limits<float>::infinity(),       "-inf"},
    {std::numeric_limits<float>::quiet_NaN(),       "nan"},
    {-std::numeric_limits<float>::quiet_NaN(),      "-nan"},
    {std::bit_cast<float>(0x7F800001U),             "nan"},   // signalling, least payload
    {std::bit_cast<float>(0xFFFFFFFFU),             "-nan"},  // every payload bit
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.written);
    EXPECT_EQ(text(row.value), row.written);
  }
}

// A second, independent reading of the rule: the C library's printf in the
// C locale, fixed or scientific by the exponent of the exact value (from
// 112 exact digits), trailing zeros dropped by hand.
std::string reference(float v) {
  if (v == 0) return "0";
  char exact[200];
  // printf takes a double, and a float not-a-number converted to one loses
  // its sign on some machines (RISC-V): the sign is the float's own.
  if (std::isnan(v)) return std::signbit(v) ? "-nan" : "nan";
  if (!std::isfinite(v)) {
    std::snprintf(exact, sizeof exact, "%g", static_cast<double>(v));
    return exact;
  }
  std::snprintf(exact, sizeof exact, "%.111e", static_cast<double>(v));
  const int E = std::atoi(std::strchr(exact, 'e') + 1);
  char out[64];
  std::snprintf(out, sizeof out, (E >= -4 && E <= 6) ? "%.6f" : "%.6e", static_cast<double>(v));
  std::string s = out;
  const auto e = s.find('e');
  std::string mantissa = s.substr(0, e);
  const std::string exponent = e == std::string::npos ? "" : s.substr(e);
  while (mantissa.back() == '0') mantissa.pop_back();
  if (mantissa.back() == '.') mantissa.pop_back();
  return mantissa + exponent;
}

// Random bit patterns, the infinities and not-a-numbers among them (one in
// 256), printed in hex on failure and stopping after a few.
TEST(FloatText, AgreesWithThePrintfReadingOnRandomFloats) {
  std::mt19937 random(20261222);
  int failures = 0;
  // A tenth of them under an emulator (emulated_share.h).
  for (int i = 0; i < 200000 / testing_share::kEmulatedShare && failures < 5; ++i) {
    const auto bits = static_cast<std::uint32_t>(random());
    const float v = std::bit_cast<float>(bits);
    if (text(v) != reference(v)) {
      ++failures;
      ADD_FAILURE() << std::hex << "0x" << bits << ": " << text(v) << " vs " << reference(v);
    }
  }
}

}  // namespace
}  // namespace aircoil
