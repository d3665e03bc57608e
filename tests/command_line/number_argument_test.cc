#include "command_line/number_argument.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace aircoil {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();

struct Row {
  std::string text;
  std::optional<float> value;  // nullopt: not a number as a whole
};

// The reader's grammar, with its rounding and clamping, on the whole of the
// argument and nothing else.
// clang-format off
const Row kRows[] = {
  // text              value
  {"20",               20.0F},
  {"0.5",              0.5F},
  {".5",               0.5F},
  {"5.",               5.0F},
  {"-0.5",             -0.5F},
  {"+7",               7.0F},
  {"1e-3",             0.001F},
  {"1E+05",            100000.0F},
  {"0.1",              0.1F},
  {"1e400",            kMax},
  {"-1e400",           -kMax},
  {"1e-40",            1e-40F},
  // A number longer than the reader's buffer is still one number.
  {std::string(600, '1') + "e-599", 10.0F / 9.0F},
  // Whatever the dialogue would leave for the next read makes no number.
  {"20x",              std::nullopt},
  {"20,5",             std::nullopt},
  {"1e",               std::nullopt},
  {"1e+",              std::nullopt},
  {"20 ",              std::nullopt},
  {" 20",              std::nullopt},
  {"2 0",              std::nullopt},
  {"1-2",              std::nullopt},
  {"--5",              std::nullopt},
  {".",                std::nullopt},
  {"-",                std::nullopt},
  {"",                 std::nullopt},
  {"e5",               std::nullopt},
  // The reader drops a CR and ends at a 1A byte; an argument holding one is
  // no number, not 20.
  {"2\r0",             std::nullopt},
  {"20\x1A" "5",       std::nullopt},
  {"20\n",             std::nullopt},
};
// clang-format on

TEST(NumberArgument, WholeTextIsOneNumber) {
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << "'" << row.text.substr(0, 20) << "'");
    const std::optional<float> got = number_argument(row.text);
    ASSERT_EQ(got.has_value(), row.value.has_value());
    if (got) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(*row.value));
    }
  }
}

// Each call starts afresh: a rejected argument leaves nothing behind for the
// next one.
TEST(NumberArgument, OneCallDoesNotReachTheNext) {
  EXPECT_FALSE(number_argument("20x"));
  EXPECT_EQ(number_argument("30"), 30.0F);
  EXPECT_FALSE(number_argument("1e"));
  EXPECT_EQ(number_argument("4"), 4.0F);
}

}  // namespace
}  // namespace aircoil
