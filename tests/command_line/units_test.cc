#include "command_line/units.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "command_line/argument_check.h"
#include "command_line/number_argument.h"

namespace aircoil {
namespace {

// The text in mm or mH moves the point or multiplies by 254 and nothing
// else, so the reader rounds once: "0.3cm" is the float of "3", not 0.3F
// times 10.
TEST(InProgramUnits, ExactDecimalText) {
  struct Row {
    std::string_view text;
    Dimension dimension;
    std::optional<std::string> want;
  };
  // clang-format off
  const Row rows[] = {
    // text           dimension               in mm or mH
    {"20",            Dimension::length,      "20"},
    {"20mm",          Dimension::length,      "20"},
    {"2cm",           Dimension::length,      "20"},
    {"0.3cm",         Dimension::length,      "3"},
    {"1.25e1cm",      Dimension::length,      "12.5e1"},
    {"-.5cm",         Dimension::length,      "-5"},
    {"1in",           Dimension::length,      "25.4"},
    {"0.02in",        Dimension::length,      "0.508"},
    {"1e-3in",        Dimension::length,      "25.4e-3"},
    {"1000uH",        Dimension::inductance,  "1.000"},
    {"1000\xC2\xB5H", Dimension::inductance,  "1.000"},
    {"1000\xCE\xBCH", Dimension::inductance,  "1.000"},
    {"1000\xB5H",     Dimension::inductance,  "1.000"},
    {"47nH",          Dimension::inductance,  "0.000047"},
    {"1mH",           Dimension::inductance,  "1"},
    {"0.5H",          Dimension::inductance,  "500"},
    {"2e-3H",         Dimension::inductance,  "2000e-3"},
    {"0.0005H",       Dimension::inductance,  "0.5"},
    {"20m",           Dimension::length,      std::nullopt},
    {"20MM",          Dimension::length,      std::nullopt},
    {"1000uF",        Dimension::inductance,  std::nullopt},
    {"1mm",           Dimension::inductance,  std::nullopt},
    {"1mH",           Dimension::length,      std::nullopt},
    {"20x",           Dimension::length,      std::nullopt},
    {"1.2.3cm",       Dimension::length,      "1.2.3"},  // no number: the reader refuses it
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    EXPECT_EQ(in_program_units(r.text, r.dimension), r.want);
  }
}

TEST(SplitUnit, TheExponentIsNoUnit) {
  EXPECT_EQ(split_unit("1e3mm").unit, "mm");
  EXPECT_EQ(split_unit("1E-3H").unit, "H");
  EXPECT_EQ(split_unit("1e3").unit, "");
  EXPECT_EQ(split_unit("5e").unit, "");  // no exponent and no unit: the reader refuses "5e"
  EXPECT_EQ(split_unit("1em").unit, "em");
}

// Each unit's value as the reader rounds the same quantity typed in mm or
// mH, and the rules on it there.
TEST(CheckValue, WithUnits) {
  using P = std::optional<Problem>;
  struct Row {
    std::string_view text;
    Rule rule;
    Dimension dimension;
    float value;
    P problem;
  };
  constexpr Dimension kL = Dimension::length;
  constexpr Dimension kI = Dimension::inductance;
  // clang-format off
  const Row rows[] = {
    // text       rule                 dimension  value      problem
    {"0.3cm",     Rule::positive,      kL,        3.0F,      std::nullopt},
    {"0.02in",    Rule::positive,      kL,        0.508F,    std::nullopt},
    {"1000uH",    Rule::positive,      kI,        1.0F,      std::nullopt},
    {"2.2uH",     Rule::positive,      kI,        0.0022F,   std::nullopt},
    {"-1cm",      Rule::not_negative,  kL,        -10.0F,    Problem::negative},
    {"0nH",       Rule::positive,      kI,        0.0F,      Problem::not_positive},
    {"1e-42nH",   Rule::positive,      kI,        0.0F,      Problem::too_small},
    {"1e38H",     Rule::positive,      kI,        0.0F,      Problem::too_large},
    {"20m",       Rule::positive,      kL,        0.0F,      Problem::unknown_length_unit},
    {"1uF",       Rule::positive,      kI,        0.0F,      Problem::unknown_inductance_unit},
    {"20,5mm",    Rule::positive,      kL,        0.0F,      Problem::decimal_comma},
    {"x2mm",      Rule::positive,      kL,        0.0F,      Problem::not_a_number},
    {"20x",       Rule::positive,      kL,        0.0F,      Problem::not_a_number},
    {"20h",       Rule::positive,      kL,        0.0F,      Problem::unknown_length_unit},
    {"1m",        Rule::positive,      kI,        0.0F,      Problem::unknown_inductance_unit},
  };
  // clang-format on
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const CheckedValue c = check_value(r.text, r.rule, r.dimension);
    EXPECT_EQ(c.problem, r.problem);
    if (!c.problem) {
      EXPECT_EQ(c.value, r.value);
    }
  }
  EXPECT_EQ(with_decimal_point("20,5mm"), "20.5mm");
}

}  // namespace
}  // namespace aircoil
