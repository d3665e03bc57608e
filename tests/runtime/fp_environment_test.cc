#include "runtime/fp_environment.h"

#include <gtest/gtest.h>

#include <cfenv>

#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<fpu_control.h>)
#define AIRCOIL_X87_CONTROL_WORD 1
#include <fpu_control.h>
#endif
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace aircoil {
namespace {

// Starts from an environment as wrong as the machine allows: rounding up,
// and on x86 the x87 unit at single precision and SSE flushing subnormals
// to zero. Whatever the program inherits, set_fp_environment must undo it.
class FpEnvironment : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
#if defined(AIRCOIL_X87_CONTROL_WORD)
    fpu_control_t cw = 0;
    _FPU_GETCW(cw);
    cw = static_cast<fpu_control_t>((cw & ~_FPU_EXTENDED) | _FPU_SINGLE);
    _FPU_SETCW(cw);
#endif
#if defined(__SSE__)
    _mm_setcsr(_mm_getcsr() | 0x8040U);  // flush-to-zero, denormals-are-zero
#endif
  }
  void TearDown() override { std::fesetenv(FE_DFL_ENV); }
};

TEST_F(FpEnvironment, NearestNoTrapsNoFlushToZero) {
  set_fp_environment();
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
#if defined(__GLIBC__)
  EXPECT_EQ(fegetexcept(), 0);
#endif
  // Operands the compiler cannot fold, results that tell the modes apart.
  volatile float one = 1;
  volatile float quarter_ulp = 0x1p-25F;
  volatile float tiny = 1e-38F;
  volatile float sum = one + quarter_ulp;
  EXPECT_EQ(sum, 1.0F) << "round to nearest for single precision";
  volatile float quotient = tiny / 1000.0F;
  EXPECT_GT(quotient, 0.0F) << "a subnormal result survives";
  volatile float halved = quotient / 2.0F;
  EXPECT_GT(halved, 0.0F) << "a subnormal operand counts";
#if defined(AIRCOIL_X87_CONTROL_WORD)
  fpu_control_t cw = 0;
  _FPU_GETCW(cw);
  EXPECT_EQ(cw & _FPU_EXTENDED, _FPU_EXTENDED) << "x87 at the full 64-bit significand";
  volatile long double x = 1;
  volatile long double bit63 = 0x1p-63L;
  volatile long double extended_sum = x + bit63;
  EXPECT_EQ(extended_sum - x, 0x1p-63L) << "the last bit of the extended significand";
#endif
#if defined(__SSE__)
  EXPECT_EQ(_mm_getcsr() & 0xFFC0U, 0x1F80U) << "SSE: nearest, all masked, no flush";
#endif
}

}  // namespace
}  // namespace aircoil
