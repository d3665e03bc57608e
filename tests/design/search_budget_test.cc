#include "design/search_budget.h"

#include <gtest/gtest.h>

#include <cstdint>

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

// A share opened inside a design spends apart and gives the design's count
// back when it ends; charged, its work counts against the design, and a
// search it refused refuses the design.
TEST(SearchBudget, ASharesWorkIsChargedToTheDesign) {
  const SearchBudget::Open budget;
  const std::int64_t share = SearchBudget::share(3);
  EXPECT_EQ(share, SearchBudget::kTurns / 3);
  std::int64_t used = 0;
  {
    const SearchBudget::Open part(share);
    EXPECT_EQ(small_coil().stop, WindingStop::reached);
    used = part.used();
    EXPECT_GT(used, 0);
    EXPECT_FALSE(SearchBudget::spent());
  }
  EXPECT_EQ(SearchBudget::share(1), SearchBudget::kTurns);
  SearchBudget::charge(used, false);
  EXPECT_EQ(SearchBudget::share(1), SearchBudget::kTurns - used);
  EXPECT_FALSE(SearchBudget::spent());
  bool refused = false;
  {
    const SearchBudget::Open part(1);
    SearchBudget::spend(1, 1);
    EXPECT_EQ(small_coil().stop, WindingStop::turn_limit);
    refused = SearchBudget::spent();
  }
  EXPECT_TRUE(refused);
  EXPECT_FALSE(SearchBudget::spent());
  SearchBudget::charge(1, refused);
  EXPECT_TRUE(SearchBudget::spent());
}

}  // namespace
}  // namespace aircoil
