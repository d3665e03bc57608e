/*
 * Sets up the process for a run and ends it through std::_Exit, which skips destructors and exit
 * handlers, so flushing and terminal restoring are done by hand first.
 */
#include "runtime/program_end.h"

#include <cstdlib>
#include <exception>

#include "console/standard_streams.h"
#include "runtime/fp_environment.h"
#include "runtime/standard_descriptors.h"
#include "terminal/raw_mode.h"
#include "terminal/screen.h"

namespace aircoil {

void start_program() {
  open_missing_standard_descriptors();
  set_up_standard_streams();
  record_screen();
  set_fp_environment();
  std::set_terminate(abnormal_end);
}

const char* fault_name(FpCondition condition) {
  switch (condition) {
    case FpCondition::invalid: return "Domain";
    case FpCondition::divide_by_zero: return "Divide by 0";
    case FpCondition::overflow: return "Overflow";
    case FpCondition::none: break;
  }
  // Reached for none and for a value outside the enumeration.
  return "Unknown";
}

void report_fault(FpCondition condition) {
  cout.flush();
  cerr << "Floating point error: " << fault_name(condition) << ".\n";
  abnormal_end();
}

void abnormal_end() {
  restore_terminal();
  cerr << "Abnormal program termination\n";
  // Text still held in cout is dropped here, which is why report_fault flushes before calling.
  std::_Exit(kExitAbnormal);
}

void normal_end(int status) {
  cout.flush();
  // Changes the terminal's mode only if a key wait left it raw.
  restore_terminal();
  std::_Exit(status);
}

}  // namespace aircoil
