#include "design/side_by_side.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>
#include <vector>

#include "design/search_budget.h"
#include "design/wound_coil.h"
#include "formula/milli.h"

namespace aircoil {
namespace {

// 1 mH of 0.5 mm wire on a 20 x 10 mm bobbin: a few hundred turns.
WoundCoil small_coil() {
  const DesignWire wire{from_milli(0.5F), from_milli(0.5F)};
  return wind_to(from_milli(20.0F), from_milli(10.0F), wire, from_milli(1.0F));
}

// Each task has an equal share of what the design had left, whatever ran
// before it; what they spent is the design's once they have ended.
TEST(SideBySide, EachTaskHasAnEqualShareAndTheDesignPaysForAll) {
  const SearchBudget::Open budget;
  SearchBudget::spend(1000, 1);
  const std::int64_t left = SearchBudget::share(1);
  std::vector<std::int64_t> share(3);
  std::vector<std::int64_t> used(3);
  std::vector<std::int16_t> turns(3);
  side_by_side(3, [&](std::size_t j) {
    share[j] = SearchBudget::share(1);
    turns[j] = small_coil().N;
    used[j] = share[j] - SearchBudget::share(1);
  });
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_EQ(share[j], left / 3);
    EXPECT_EQ(turns[j], turns[0]);
    EXPECT_GT(used[j], 0);
  }
  EXPECT_EQ(SearchBudget::share(1), left - used[0] - used[1] - used[2]);
  EXPECT_FALSE(SearchBudget::spent());
}

// A task's search past its share is refused, and so is the design.
TEST(SideBySide, ATaskPastItsShareRefusesTheDesign) {
  const SearchBudget::Open budget;
  std::vector<WindingStop> stops(2);
  side_by_side(2, [&](std::size_t j) {
    if (j == 1) SearchBudget::spend(SearchBudget::kTurns, 1);
    stops[j] = small_coil().stop;
  });
  EXPECT_EQ(stops[0], WindingStop::reached);
  EXPECT_EQ(stops[1], WindingStop::turn_limit);
  EXPECT_TRUE(SearchBudget::spent());
}

// The tasks round as the design's own thread does (where the machine has
// another rounding to set: armel's software floating point has none, and
// qemu-mips64el 7.2 says it set one but goes on rounding to nearest).
TEST(SideBySide, TasksTakeTheDesignsRounding) {
#if defined(FE_UPWARD)
  const int before = std::fegetround();
  if (std::fesetround(FE_UPWARD) != 0 || std::fegetround() != FE_UPWARD) {
    std::fesetround(before);
    GTEST_SKIP() << "no upward rounding";
  }
  std::vector<int> rounding(3);
  side_by_side(3, [&](std::size_t j) { rounding[j] = std::fegetround(); });
  std::fesetround(before);
  for (const int r : rounding) EXPECT_EQ(r, FE_UPWARD);
#else
  GTEST_SKIP() << "no upward rounding";
#endif
}

}  // namespace
}  // namespace aircoil
