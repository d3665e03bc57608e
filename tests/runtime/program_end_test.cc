#include "runtime/program_end.h"

#include <gtest/gtest.h>

#include <exception>
#include <string>

namespace aircoil {
namespace {

TEST(FaultName, EachConditionHasTheNameOfItsFaultLine) {
  EXPECT_EQ(std::string(fault_name(FpCondition::invalid)), "Domain");
  EXPECT_EQ(std::string(fault_name(FpCondition::divide_by_zero)), "Divide by 0");
  EXPECT_EQ(std::string(fault_name(FpCondition::overflow)), "Overflow");
}

// The standard error stream is captured by the death test as it is written,
// CR LF included.
// An uncaught exception or a failed allocation ends in std::terminate.
TEST(AbnormalEnd, TerminateEndsThroughAbort) {
  EXPECT_EXIT(
      {
        start_program();
        std::terminate();
      },
      testing::ExitedWithCode(kExitAbnormal), "^Abnormal program termination\r\n$");
}

TEST(AbnormalEnd, FaultReportWritesBothLines) {
  EXPECT_EXIT(
      {
        start_program();
        report_fault(FpCondition::overflow);
      },
      testing::ExitedWithCode(kExitAbnormal),
      "^Floating point error: Overflow.\r\nAbnormal program termination\r\n$");
}

}  // namespace
}  // namespace aircoil
