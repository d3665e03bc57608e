/*
 * Pins can_be_given to finite doubles, refusing NaN and infinity.
 */
#include "report/figure_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace aircoil {
namespace {

TEST(CanBeGiven, OnlyNumbers) {
  EXPECT_TRUE(can_be_given(0));
  // Far beyond float's largest, about 3.4e38, yet finite as a double.
  EXPECT_TRUE(can_be_given(1e300));
  EXPECT_FALSE(can_be_given(std::nan("")));
  EXPECT_FALSE(can_be_given(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace aircoil
