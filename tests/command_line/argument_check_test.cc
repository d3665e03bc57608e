#include "command_line/argument_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "command_line/number_argument.h"

namespace aircoil {
namespace {

// The edges of the float range, decided on the decimal itself: the largest
// float's halfway point above it rounds to infinity (its tie to the even
// 2^128), anything nonzero below half the smallest subnormal to zero, ties
// included, and the reader's clamping must not hide either.
TEST(FloatRange, EdgesDecidedOnTheExactDecimal) {
  // clang-format off
  const struct { std::string text; FloatRange want; } rows[] = {
    // text                                               range
    {"340282356779733661637539395458142568447",           FloatRange::inside},
    {"340282356779733661637539395458142568447.999999",    FloatRange::inside},
    {"340282356779733661637539395458142568448",           FloatRange::too_large},
    {"3.40282356779733661637539395458142568448e38",       FloatRange::too_large},
    {"0.340282356779733661637539395458142568448e39",      FloatRange::too_large},
    {"-340282356779733661637539395458142568448.0",        FloatRange::too_large},
    {"3.4028235e38",                                      FloatRange::inside},
    {"3.4028236e38",                                      FloatRange::too_large},
    {"1e39",                                              FloatRange::too_large},
    {"1e999999999999999999999999",                        FloatRange::too_large},
    {"00340282356779733661637539395458142568447e0",       FloatRange::inside},
    // 2^-150 = 7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46
    {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46",
                                                          FloatRange::too_small},
    {"7.0065e-46",                                        FloatRange::inside},
    {"7e-46",                                             FloatRange::too_small},
    {"1e-45",                                             FloatRange::inside},
    {"-1e-50",                                            FloatRange::too_small},
    {"0.0000000000000000000000000000000000000000000000001", FloatRange::too_small},
    {"1e-99999999999999999999",                           FloatRange::too_small},
    {"0",                                                 FloatRange::inside},
    {"-0.000e5",                                          FloatRange::inside},
    {".0",                                                FloatRange::inside},
    {"20",                                                FloatRange::inside},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text.substr(0, 40));
    const std::optional<NumberArgument> number = number_argument_in_range(row.text);
    ASSERT_TRUE(number.has_value());
    EXPECT_EQ(number->range, row.want);
  }
}

// Each value's rule, after the number and its range; a length or an
// inductance also in metres or henries, where the conversion may round it
// to zero.
TEST(CheckValue, EachRuleAndItsProblem) {
  using P = std::optional<Problem>;
  // clang-format off
  const struct { const char* text; Rule rule; P want; } rows[] = {
    // text        rule                 problem
    {"20",         Rule::not_negative,  std::nullopt},
    {"0",          Rule::not_negative,  std::nullopt},
    {"-0",         Rule::not_negative,  std::nullopt},
    {"-0.5",       Rule::not_negative,  Problem::negative},
    {"1e-40",      Rule::not_negative,  std::nullopt},  // 0 in metres is a bobbin of no bore
    {"0.5",        Rule::positive,      std::nullopt},
    {"0",          Rule::positive,      Problem::not_positive},
    {"-0",         Rule::positive,      Problem::not_positive},
    {"-3",         Rule::positive,      Problem::not_positive},
    {"1e-40",      Rule::positive,      std::nullopt},
    {"1e-50",      Rule::positive,      Problem::too_small},
    {"1e40",       Rule::positive,      Problem::too_large},
    {"1",          Rule::turn_count,    std::nullopt},
    {"32767",      Rule::turn_count,    std::nullopt},
    {"2.98e2",     Rule::turn_count,    std::nullopt},
    {"0",          Rule::turn_count,    Problem::turn_count},
    {"32768",      Rule::turn_count,    Problem::turn_count},
    {"2.5",        Rule::turn_count,    Problem::turn_count},
    {"-1",         Rule::turn_count,    Problem::turn_count},
    // Whole by the text, not by the float it rounds to.
    {"32767.0",    Rule::turn_count,    std::nullopt},
    {"1.99999999", Rule::turn_count,    Problem::turn_count},
    {"0.99999999", Rule::turn_count,    Problem::turn_count},
    {"298.00001",  Rule::turn_count,    Problem::turn_count},
    {"20,5",       Rule::positive,      Problem::decimal_comma},
    {",5",         Rule::positive,      Problem::decimal_comma},
    {"20,5,1",     Rule::positive,      Problem::not_a_number},
    {"a,b",        Rule::positive,      Problem::not_a_number},
    {"20x",        Rule::not_negative,  Problem::not_a_number},
  };
  // clang-format on
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.text << " rule " << static_cast<int>(row.rule));
    EXPECT_EQ(check_value(row.text, row.rule).problem, row.want);
  }
  EXPECT_EQ(check_value("2.98e2", Rule::turn_count).value, 298);
  // A length that is 0 in metres is too small; a value of no dimension (a
  // resistance) is taken as the float it is.
  EXPECT_EQ(check_value("1e-44", Rule::positive, Dimension::length).problem, Problem::too_small);
  EXPECT_EQ(check_value("1e-44", Rule::positive, Dimension::inductance).problem,
            Problem::too_small);
  EXPECT_EQ(check_value("1e-44", Rule::positive).problem, std::nullopt);
  EXPECT_GT(check_value("1e-44", Rule::positive).value, 0);
}

TEST(DecimalComma, TheSameWithAPoint) {
  EXPECT_EQ(with_decimal_point("20,5"), "20.5");
  EXPECT_EQ(with_decimal_point("-0,5e3"), "-0.5e3");
  EXPECT_EQ(with_decimal_point("20.5"), std::nullopt);
  EXPECT_EQ(with_decimal_point("2,0,5"), std::nullopt);
  EXPECT_EQ(with_decimal_point("1.2,5"), std::nullopt);
}

}  // namespace
}  // namespace aircoil
