#include "runtime/fp_environment.h"

#include <cfenv>

#if defined(__x86_64__) || defined(__i386__)
#include <fpu_control.h>
#include <xmmintrin.h>
#endif

namespace aircoil {

void set_fp_environment() {
  std::fesetround(FE_TONEAREST);
  fedisableexcept(FE_ALL_EXCEPT);
#if defined(__x86_64__) || defined(__i386__)
  // Extended precision, round to nearest, every exception masked.
  fpu_control_t cw = _FPU_DEFAULT;
  _FPU_SETCW(cw);
  // Flush-to-zero (bit 15) and denormals-are-zero (bit 6) off.
  _mm_setcsr(_mm_getcsr() & ~0x8040U);
#endif
}

}  // namespace aircoil
