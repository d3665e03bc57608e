// How the program ends: normally, on an arithmetic fault, or abnormally.
#pragma once

#include "extended/extended.h"
#include "runtime/exit_status.h"

namespace aircoil {

// Start-up, before the dialogue: descriptors 0 to 2 open (on /dev/null where
// a parent closed one), the standard streams, the console state,
// the floating-point environment, and abort for an uncaught exception or a
// failed allocation.
void start_program();

// Writes "Floating point error: <name>." and ends through abort. What cout
// still holds is handed on first, so no result already written is lost.
[[noreturn]] void report_fault(FpCondition condition);

// "Abnormal program termination" on the standard error stream, status 3.
[[noreturn]] void abnormal_end();

// Everything pending written, the terminal as it was found, and `status`:
// 0, or 4 from the check of the output (runtime/write_error.h).
[[noreturn]] void normal_end(int status);

// The name of a condition in the fault line.
const char* fault_name(FpCondition condition);

}  // namespace aircoil
