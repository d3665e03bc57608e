// The program's exit statuses beyond 0, for the command line and the
// dialogue alike.
#pragma once

namespace aircoil {

// 32767 turns do not reach the inductance wanted.
inline constexpr int kExitTurnLimit = 1;
// A wrong command line.
inline constexpr int kExitUsage = 2;
// A fault, and every abnormal end.
inline constexpr int kExitAbnormal = 3;
// Output was lost (runtime/write_error.h).
inline constexpr int kExitWriteError = 4;

}  // namespace aircoil
