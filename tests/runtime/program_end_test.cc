#include "runtime/program_end.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <exception>
#include <string>

#include "runtime/fp_environment.h"

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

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

TEST(FpEnvironment, NearestNoTrapsNoFlushToZero) {
  set_fp_environment();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  EXPECT_EQ(fegetexcept(), 0);
#if defined(__x86_64__) || defined(__i386__)
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  EXPECT_EQ(cw & _FPU_EXTENDED, _FPU_EXTENDED) << "x87 at the full 64-bit significand";
  EXPECT_EQ(_mm_getcsr() & 0x8040U, 0U) << "flush-to-zero and denormals-are-zero off";
#endif
  // A subnormal result survives.
  volatile float tiny = 1e-38F;
  EXPECT_GT(tiny / 1000.0F, 0.0F);
}

}  // namespace
}  // namespace aircoil
