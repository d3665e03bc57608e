/*
 * Checks that typed decimals become an integer significand and a power of ten with nothing
 * rounded, and that two lengths read this way divide to the right whole number of turns.
 */
#include "command_line/typed_lengths.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace aircoil {
namespace {

TEST(ExactDecimal, ReadsThePlainDecimalsAsTyped) {
  struct Case {
    std::string_view text;
    // Trailing zeros belong in the exponent, so "0.5" and "0.50" both expect 5 and -1; nullopt
    // marks zero, negative, malformed or overlong text.
    std::optional<ExactDecimal> exact;
  };
  // clang-format off
  const Case cases[] = {
    {"30",        ExactDecimal{3, 1}},
    {"0.5",       ExactDecimal{5, -1}},
    {"0.50",      ExactDecimal{5, -1}},
    {".5",        ExactDecimal{5, -1}},
    {"+5.",       ExactDecimal{5, 0}},
    {"1.5e-05",   ExactDecimal{15, -6}},
    {"1.5E+5",    ExactDecimal{15, 4}},
    {"0012.70",   ExactDecimal{127, -1}},
    {"123456789012345678", ExactDecimal{123456789012345678, 0}},
    {"1234567890123456789", std::nullopt},  // more digits than a word divides
    {"0",         std::nullopt},
    {"0.000",     std::nullopt},
    {"",          std::nullopt},
    {".",         std::nullopt},
    {"1e",        std::nullopt},
    {"1e5x",      std::nullopt},
    {"-1",        std::nullopt},
    {"1..2",      std::nullopt},
    {"inf",       std::nullopt},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ExactDecimal> got = exact_decimal(c.text);
    // A mismatch ends the whole test here, so past the next line both optionals hold a value.
    ASSERT_EQ(got.has_value(), c.exact.has_value());
    if (!got) continue;
    EXPECT_EQ(got->significand, c.exact->significand);
    EXPECT_EQ(got->exponent, c.exact->exponent);
  }
}

// The units come off exactly, so that 1in over 0.5mm is 50.8 turns.
TEST(TypedLengths, InMillimetresWhateverTheUnit) {
  const std::optional<TypedLengths> t = typed_lengths("1in", "0.05cm");
  ASSERT_TRUE(t.has_value());
  // 25.4 / 0.5 is 50.8, and the fraction is dropped.
  EXPECT_EQ(whole_quotient(t->l, t->Cu), 50);
  // A bare number counts as millimetres: 30 / 0.5 is exactly 60, where a quotient falling just
  // short would give 59.
  EXPECT_EQ(whole_quotient(typed_lengths("3cm", "0.5")->l, typed_lengths("3cm", "0.5")->Cu), 60);
  // One unreadable length, in either place, refuses the pair.
  EXPECT_FALSE(typed_lengths("30", "18awg").has_value());
  EXPECT_FALSE(typed_lengths("30x", "0.5").has_value());
}

}  // namespace
}  // namespace aircoil
