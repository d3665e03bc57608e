#include "design/search_budget.h"

#include <gtest/gtest.h>

#include "design/wound_coil.h"
#include "formula/milli.h"

namespace aircoil {
namespace {

// 1 mH of 0.5 mm wire on a 20 x 10 mm bobbin: a few hundred turns.
WoundCoil small_coil() {
  const DesignWire wire{from_milli(0.5F), from_milli(0.5F)};
  return wind_to(from_milli(20.0F), from_milli(10.0F), wire, from_milli(1.0F));
}

TEST(SearchBudget, OutsideADesignTheSearchesAreNotLimited) {
  for (int i = 0; i < 3; ++i) SearchBudget::spend(SearchBudget::kTurns, 1);
  EXPECT_EQ(small_coil().stop, WindingStop::reached);
  EXPECT_FALSE(SearchBudget::spent());
}

TEST(SearchBudget, PastTheBudgetABobbinIsNotWeighedAndTheDesignKnowsIt) {
  {
    const SearchBudget::Open budget;
    EXPECT_EQ(small_coil().stop, WindingStop::reached);
    EXPECT_FALSE(SearchBudget::spent());
    SearchBudget::spend(SearchBudget::kTurns, 1);
    EXPECT_EQ(small_coil().stop, WindingStop::turn_limit);
    EXPECT_TRUE(SearchBudget::spent());
  }
  // The next design starts afresh.
  const SearchBudget::Open budget;
  EXPECT_EQ(small_coil().stop, WindingStop::reached);
  EXPECT_FALSE(SearchBudget::spent());
}

}  // namespace
}  // namespace aircoil
