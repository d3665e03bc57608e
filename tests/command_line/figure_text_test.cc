#include "command_line/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aircoil {
namespace {

// Where a normal float holds the figure, its text is that float's: the
// capacity the search would store, not the double's rounding to six places.
TEST(SixDigits, TheFloatsTextWhereAFloatHoldsIt) {
  EXPECT_EQ(six_digits(59.999996185302734), "59.999996");
  EXPECT_EQ(six_digits(20.974844332), "20.974844");
  EXPECT_EQ(six_digits(3.333340799e38), "3.333341e+38");
  EXPECT_EQ(six_digits(0), "0");
}

// Past the normal floats, the double's own digits, in scientific notation
// as a float would be written; never "inf", never the few digits of a
// subnormal.
TEST(SixDigits, PastTheFloatRange) {
  struct Case {
    double value;
    const char* written;
  };
  // clang-format off
  const Case cases[] = {
    {3.75e38,                 "3.75e+38"},
    {3.749994e38,             "3.749994e+38"},
    {4.0831284e38,            "4.083128e+38"},
    {9.9999996e38,            "1e+39"},      // the carry into the exponent
    {-3.5e38,                 "-3.5e+38"},
    {1e300,                   "1e+300"},
    {4.4e-41,                 "4.4e-41"},    // a float would hold 4.4e-41 in 15 bits
    {1.2345678e-40,           "1.234568e-40"},
    {std::numeric_limits<double>::max(), "1.797693e+308"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(six_digits(c.value), c.written);
  }
}

TEST(CanBeGiven, OnlyNumbers) {
  EXPECT_TRUE(can_be_given(0));
  EXPECT_TRUE(can_be_given(1e300));
  EXPECT_FALSE(can_be_given(std::nan("")));
  EXPECT_FALSE(can_be_given(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace aircoil
