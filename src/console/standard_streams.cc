/*
 * Builds the three streams over the standard descriptors; until set_up_standard_streams runs, both
 * outputs are UTF-8 and collect in their buffers.
 */
#include "console/standard_streams.h"

#include <sys/stat.h>
#include <unistd.h>

namespace aircoil {

OutStream cout{STDOUT_FILENO};
OutStream cerr{STDERR_FILENO};
InStream cin{STDIN_FILENO, &cout};

void set_up_standard_streams() {
  struct stat st {};
  // If fstat fails, cout stays buffered.
  const bool device = fstat(STDOUT_FILENO, &st) == 0 && S_ISCHR(st.st_mode);
  const Charset charset = charset_from_locale();
  cout.configure(charset, device);
  cerr.configure(charset, true);
}

}  // namespace aircoil
