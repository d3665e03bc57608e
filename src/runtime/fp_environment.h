// The floating-point environment of the whole run.
#pragma once

namespace aircoil {

// Round to nearest, ties to even; no condition traps (the search detects
// its conditions itself); subnormal results and operands kept, never
// flushed to zero; x87 arithmetic at its full 64-bit significand.
void set_fp_environment();

}  // namespace aircoil
