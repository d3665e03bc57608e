#include "runtime/fp_environment.h"

#include <cfenv>

// Each unit that does floating-point arithmetic on this machine, and only
// those: the x87 unit on every x86, the SSE unit where the build uses it
// (always on x86-64, only with -msse on i386), and elsewhere the one unit
// the C library's environment describes.
#if (defined(__x86_64__) || defined(__i386__)) && __has_include(<fpu_control.h>)
#define AIRCOIL_X87_CONTROL_WORD 1
#include <fpu_control.h>
#endif
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace aircoil {

void set_fp_environment() {
#if defined(AIRCOIL_X87_CONTROL_WORD)
  // Extended precision, round to nearest, every exception masked.
  fpu_control_t cw = _FPU_DEFAULT;
  _FPU_SETCW(cw);
#if defined(__SSE__)
  // Round to nearest (bits 13-14 clear), every exception masked (bits
  // 7-12), flush-to-zero (bit 15) and denormals-are-zero (bit 6) off, no
  // flag raised.
  _mm_setcsr(0x1F80U);
#endif
#else
  // The default environment has no trap and, on ARM, no flush-to-zero;
  // rounding and traps are then set by name, should a default differ.
  std::fesetenv(FE_DFL_ENV);
  std::fesetround(FE_TONEAREST);
#if defined(__GLIBC__)
  // A GNU extension; without it, traps stay as the default leaves them: off.
  fedisableexcept(FE_ALL_EXCEPT);
#endif
#endif
}

}  // namespace aircoil
