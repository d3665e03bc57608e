#include "design/bobbin_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "formula/milli.h"

namespace aircoil {
namespace {

// A designed bobbin is printed and typed back: its float must be the one
// the text reads as, which strtof gives correctly rounded. tenths / 10.0
// rounded to float would round twice.
TEST(BobbinGrid, EachTenthIsTheFloatItsTextReadsAs) {
  for (Tenths k = 0; k <= 200000; ++k) {
    const std::string text = tenths_text(k);
    ASSERT_EQ(tenths_millimetres(k), std::strtof(text.c_str(), nullptr)) << text;
    ASSERT_EQ(tenths_metres(k), from_milli(std::strtof(text.c_str(), nullptr))) << text;
  }
}

TEST(BobbinGrid, TextIsTheShortest) {
  // tenths text
  const std::pair<Tenths, const char*> cases[] = {{0, "0"},      {1, "0.1"},  {10, "1"},
                                                  {152, "15.2"}, {400, "40"}, {123457, "12345.7"}};
  for (const auto& [k, text] : cases) EXPECT_EQ(tenths_text(k), text);
}

// The fewest tenths that are no shorter than a wire: 0.5 mm fits on 0.5 mm,
// 0.51 mm needs 0.6 mm, and anything under a tenth takes one.
TEST(BobbinGrid, TenthsAtLeast) {
  const std::pair<float, Tenths> cases[] = {
      // mm     tenths
      {0.5F, 5}, {0.51F, 6}, {0.05F, 1}, {1, 10}, {0.3F, 3}, {2.36F, 24}};
  for (const auto& [millimetres, tenths] : cases) {
    SCOPED_TRACE(millimetres);
    const float metres = from_milli(millimetres);
    EXPECT_EQ(tenths_at_least(metres), tenths);
    EXPECT_GE(tenths_metres(tenths_at_least(metres)), metres);
  }
}

}  // namespace
}  // namespace aircoil
