#include "runtime/program_end.h"

#include <gtest/gtest.h>

#include <string>

namespace aircoil {
namespace {

TEST(FaultName, EachConditionHasTheNameOfItsFaultLine) {
  EXPECT_EQ(std::string(fault_name(FpCondition::invalid)), "Domain");
  EXPECT_EQ(std::string(fault_name(FpCondition::divide_by_zero)), "Divide by 0");
  EXPECT_EQ(std::string(fault_name(FpCondition::overflow)), "Overflow");
}

}  // namespace
}  // namespace aircoil
