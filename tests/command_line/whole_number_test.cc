#include "command_line/whole_number.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

TEST(NamesWholeNumber, DecidedOnTheDigits) {
  struct Case {
    const char* text;
    bool whole;
  };
  // clang-format off
  const Case cases[] = {
    {"298",          true},
    {"+298",         true},
    {"298.",         true},
    {"298.000",      true},
    {"2.98e2",       true},
    {"2.98E+2",      true},
    {"3e2",          true},
    {"29800e-2",     true},   // the integer part's zeros carry the exponent
    {"0.5e1",        true},
    {".5e1",         true},
    {"0",            true},   // zero is whole; the rule then refuses it
    {"0.000e-9",     true},
    {"298.5",        false},
    {"298.00001",    false},
    {"1.99999999",   false},
    {"0.99999999",   false},
    {"29850e-2",     false},
    {"2.985e2",      false},
    {"300e-3",       false},
    {"3000e-3",      true},
    {"1e-99999999999999999999", false},
    {"1e99999999999999999999",  true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(names_whole_number(c.text), c.whole);
  }
}

// A fraction of many digits is as whole as its last nonzero one says.
TEST(NamesWholeNumber, LongFractions) {
  const std::string zeros(100000, '0');
  EXPECT_TRUE(names_whole_number("7." + zeros));
  EXPECT_FALSE(names_whole_number("7." + zeros + "1"));
  EXPECT_TRUE(names_whole_number("7." + zeros + "1e100001"));
}

}  // namespace
}  // namespace aircoil
